// Stand-ins for the windows that open the material manager as their picker. They carry the
// class names the picker recognises (in a namespace of their own) and the values it reads.
#pragma once

#include <QDialog>

namespace stand_in {
class CDlgRenderStyleManager : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool m_bPickerMode MEMBER m_bPickerMode)
    Q_PROPERTY(int m_nPreselectId MEMBER m_nPreselectId)
public:
    bool m_bPickerMode = false;
    int m_nPreselectId = -1;
};
}  // namespace stand_in

// Stand-ins for the windows that open the material manager as their picker. They carry the
// class names the picker recognises (in a namespace of their own) and the values they hand over.
#pragma once

#include <QDialog>

#include "material/MaterialPickerOwner.h"

namespace stand_in {
class CDlgRenderStyleManager : public QDialog {
    Q_OBJECT
public:
    bool m_bPickerMode = false;
    int m_nPreselectId = -1;
    MaterialPickRequest Request() const { return MakePickRequest(this, m_nPreselectId, m_bPickerMode); }
};
}  // namespace stand_in

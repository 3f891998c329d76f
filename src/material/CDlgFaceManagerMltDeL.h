// The delete reminder: asks before the material manager deletes a material, worded after whether
// the scene uses it, with "不再提醒"; the answer and the switch are read once it has closed.
#pragma once

#include "platform/ModuleDialog.h"

class CDlgFaceManagerMltDeL : public CModuleDialog {
    Q_OBJECT
public:
    CDlgFaceManagerMltDeL(bool selectedInUse, QWidget* owner);

    bool m_bSelectedInUse = false;
    int m_bDontRemind = 0;
    bool m_bConfirmed = false;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Leave(bool confirmed);
};

// The delete reminder: asks before the material manager deletes a material, worded after whether
// the scene uses it, with "不再提醒"; the answer and the switch go straight back to the manager.
#pragma once

#include "platform/ModuleDialog.h"

class CDlgFaceStyleManager;

class CDlgFaceManagerMltDeL : public CModuleDialog {
    Q_OBJECT
public:
    explicit CDlgFaceManagerMltDeL(QWidget* owner = nullptr);

    int m_bDontRemind = 0;
    CDlgFaceStyleManager* m_pOwner = nullptr;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Leave(bool confirmed);
};

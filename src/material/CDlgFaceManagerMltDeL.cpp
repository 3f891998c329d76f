#include "material/CDlgFaceManagerMltDeL.h"

#include <QCheckBox>
#include <QLabel>

#include "MaterialResources.h"
#include "material/CDlgFaceStyleManager.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"

CDlgFaceManagerMltDeL::CDlgFaceManagerMltDeL(QWidget* owner) : CModuleDialog(kMaterialDeleteDialog, owner) {}

bool CDlgFaceManagerMltDeL::OnInitDialog()
{
    CModuleDialog::OnInitDialog();
    if (auto* box = qobject_cast<QCheckBox*>(Control(IDC_DELETE_NO_REMIND))) box->setChecked(m_bDontRemind != 0);
    if (auto* text = qobject_cast<QLabel*>(Control(IDC_DELETE_TEXT))) text->setWordWrap(true);
    m_pOwner = qobject_cast<CDlgFaceStyleManager*>(parentWidget());
    if (!m_pOwner) return true;
    if (!m_pOwner->m_bSelectedInUse) {
        if (auto* text = qobject_cast<QLabel*>(Control(IDC_DELETE_TEXT))) text->setText(FromGbk("确定删除此材质吗？"));
    }
    return true;
}

void CDlgFaceManagerMltDeL::Leave(bool confirmed)
{
    auto* box = qobject_cast<QCheckBox*>(Control(IDC_DELETE_NO_REMIND));
    m_bDontRemind = box && box->isChecked() ? 1 : 0;
    if (m_pOwner) {
        if (m_pOwner->m_bSelectedInUse) m_pOwner->m_bRemindInUse = !m_bDontRemind;
        else m_pOwner->m_bRemindUnused = !m_bDontRemind;
        m_pOwner->m_reminderAnswer = confirmed;
    }
    EndDialog(confirmed ? IDOK : IDCANCEL);
}

void CDlgFaceManagerMltDeL::OnOK() { Leave(true); }
void CDlgFaceManagerMltDeL::OnCancel() { Leave(false); }

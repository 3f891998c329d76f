/*
 * Shows the delete question: OnInitDialog fills the controls from the fields, and OK and Cancel
 * both go through Leave, which stores the answer before the dialog ends.
 */
#include "material/CDlgFaceManagerMltDeL.h"

#include <QCheckBox>
#include <QLabel>

#include "MaterialResources.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitTranslation.h"

CDlgFaceManagerMltDeL::CDlgFaceManagerMltDeL(bool selectedInUse, QWidget* owner)
    : CModuleDialog(kMaterialDeleteDialog, owner), m_bSelectedInUse(selectedInUse)
{
}

bool CDlgFaceManagerMltDeL::OnInitDialog()
{
    CModuleDialog::OnInitDialog();
    if (auto* box = qobject_cast<QCheckBox*>(Control(IDC_DELETE_NO_REMIND))) box->setChecked(m_bDontRemind != 0);
    if (auto* text = qobject_cast<QLabel*>(Control(IDC_DELETE_TEXT))) {
        text->setWordWrap(true);
        // For a material in use, the label keeps the text it already has.
        if (!m_bSelectedInUse) text->setText(Tr("确定删除此材质吗？"));
    }
    return true;
}

void CDlgFaceManagerMltDeL::Leave(bool confirmed)
{
    auto* box = qobject_cast<QCheckBox*>(Control(IDC_DELETE_NO_REMIND));
    // A missing box counts as unticked; the tick is kept on Cancel too.
    m_bDontRemind = box && box->isChecked() ? 1 : 0;
    m_bConfirmed = confirmed;
    EndDialog(confirmed ? IDOK : IDCANCEL);
}

void CDlgFaceManagerMltDeL::OnOK() { Leave(true); }
void CDlgFaceManagerMltDeL::OnCancel() { Leave(false); }

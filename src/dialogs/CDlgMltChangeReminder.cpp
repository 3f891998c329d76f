/*
 * Shows the lines given by the caller in a one-column list and keeps the user's answer in public
 * members. CreateCustomControls must run before OnInitDialog, which uses the list unchecked and
 * fills it once, so lines and texts have to be set before the dialog is initialised. Both ways of
 * closing store the answer first and then end the dialog.
 */
#include "dialogs/CDlgMltChangeReminder.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "ReminderResources.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitTranslation.h"

namespace {
const AnchorRule kRules[] = {
    {IDC_REMINDER_LIST, StretchBoth, 100},
    {IDC_REMINDER_NO_REMIND, MoveVertical, 100},
    {IDC_REMINDER_PROMPT, MoveBoth, 100},
    {1, MoveBoth, 100},
    {2, MoveBoth, 100},
};
}  // namespace

CDlgMltChangeReminder::CDlgMltChangeReminder(QWidget* owner) : ClxDialog(kReminderDialog, owner) {}

std::map<int, QWidget*> CDlgMltChangeReminder::CreateCustomControls(QWidget* client)
{
    // A report view: one row per line under a "节点" header.
    m_list = new QTreeWidget(client);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({Tr("节点")});
    m_list->header()->setDefaultAlignment(Qt::AlignLeft);
    // A stretched last section would set the only column's width itself and override
    // setColumnWidth.
    m_list->header()->setStretchLastSection(false);
    return {{IDC_REMINDER_LIST, m_list}};
}

bool CDlgMltChangeReminder::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    m_list->setColumnWidth(0, ClientArea()->width());
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<int>(m_lines.size()));
    // The lines are taken as GBK bytes and decoded here, while title and prompt go through Tr.
    for (const std::string& line : m_lines) rows.append(new QTreeWidgetItem(QStringList{FromGbk(line)}));
    m_list->addTopLevelItems(rows);
    if (auto* prompt = qobject_cast<QLabel*>(Control(IDC_REMINDER_PROMPT))) prompt->setText(Tr(m_prompt));
    setWindowTitle(Tr(m_title));
    SetMinTrackSizeToClient();
    SetAnchorRules(kRules, static_cast<int>(sizeof kRules / sizeof kRules[0]));
    return true;
}

void CDlgMltChangeReminder::ReadNoRemind()
{
    auto* box = qobject_cast<QCheckBox*>(Control(IDC_REMINDER_NO_REMIND));
    // Without the check box the answer is 0, the same as unticked.
    m_bNoRemind = box && box->isChecked() ? 1 : 0;
}

void CDlgMltChangeReminder::OnOK()
{
    m_bConfirmed = true;
    ReadNoRemind();
    EndDialog(IDOK);
}

void CDlgMltChangeReminder::OnCancel()
{
    m_bConfirmed = false;
    // The tick counts on cancelling too, so a caller may find m_bNoRemind 1 with m_bConfirmed
    // false.
    ReadNoRemind();
    EndDialog(IDCANCEL);
}

void CDlgMltChangeReminder::OnClientResized(QSize newSize, bool minimised)
{
    ClxDialog::OnClientResized(newSize, minimised);
    // A resize may arrive while m_list is still null; a minimised window leaves the column width
    // as it was.
    if (m_list && !minimised) m_list->setColumnWidth(0, newSize.width());
}

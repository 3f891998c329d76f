/*
 * Shows the caller's lines in a one-column list and records the user's answer. The texts must be
 * set before the dialog initialises, because they are copied into the controls there. Both ways of
 * closing store the answer and the check box before ending the dialog, so the caller can read them
 * afterwards.
 */
#include "dialogs/CDlgMltChangeReminder.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "ReminderResources.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"

namespace {
// At 100 percent a control takes the whole size change: the list grows by it, the others move by
// it.
const AnchorRule kRules[] = {
    {10018, StretchBoth, 100}, {10003, MoveVertical, 100}, {10020, MoveBoth, 100},
    {1, MoveBoth, 100},        {2, MoveBoth, 100},
};
}  // namespace

CDlgMltChangeReminder::CDlgMltChangeReminder(QWidget* owner) : ClxDialog(kReminderDialog, owner) {}

// Must run before OnInitDialog, which uses m_list without a null check.
std::map<int, QWidget*> CDlgMltChangeReminder::CreateCustomControls(QWidget* client)
{
    // A report view: one row per line under a "节点" header.
    m_list = new QTreeWidget(client);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({FromGbk("节点")});
    m_list->header()->setDefaultAlignment(Qt::AlignLeft);
    // The column width is set by hand here and on each resize, so the header must not stretch it
    // as well.
    m_list->header()->setStretchLastSection(false);
    return {{10018, m_list}};
}

bool CDlgMltChangeReminder::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    m_list->setColumnWidth(0, ClientArea()->width());
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<int>(m_lines.size()));
    for (const std::string& line : m_lines) rows.append(new QTreeWidgetItem(QStringList{FromGbk(line)}));
    m_list->addTopLevelItems(rows);
    if (auto* prompt = qobject_cast<QLabel*>(Control(10020))) prompt->setText(FromGbk(m_prompt));
    setWindowTitle(FromGbk(m_title));
    // Replaces the minimum the base class took from the frame size.
    SetMinTrackSizeToClient();
    SetAnchorRules(kRules, static_cast<int>(sizeof kRules / sizeof kRules[0]));
    return true;
}

void CDlgMltChangeReminder::ReadNoRemind()
{
    // A missing check box counts as not ticked.
    auto* box = qobject_cast<QCheckBox*>(Control(10003));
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
    ReadNoRemind();
    EndDialog(IDCANCEL);
}

void CDlgMltChangeReminder::OnClientResized(QSize newSize, bool minimised)
{
    ClxDialog::OnClientResized(newSize, minimised);
    if (m_list && !minimised) m_list->setColumnWidth(0, newSize.width());
}

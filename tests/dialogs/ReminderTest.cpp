// The model node list reminder: what it shows and what it reports.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

#include "ReminderResources.h"
#include "dialogs/CDlgMltChangeReminder.h"
#include "platform/MessageBox.h"
#include "support/ModalScript.h"
#include "support/TestSupport.h"

namespace {
// Both handed to the dialog and compared with what its label shows.
const char* const kPrompt = "以上节点都使用了此模型类型，修改材质会影响这些节点，确认修改吗？";

// Copies of what the dialog showed, taken while it was open, so that a test can check them after
// it has ended.
struct Seen {
    std::string title, prompt, header;
    std::vector<std::string> rows;
    int column = 0, listWidth = 0;
};

// Runs the reminder; look reads the open dialog, then answer ends it.
int RunReminder(CDlgMltChangeReminder& dlg, Seen* seen, std::function<void(QDialog*)> answer)
{
    ModalScript script;
    // Has to be set up before DoModal, which returns only when the dialog has ended. The callback
    // runs inside that call, so the locals and arguments it captures by reference are still alive.
    script.OnModal([&](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        auto* list = d->findChild<QTreeWidget*>(IdName(IDC_REMINDER_LIST));
        seen->title = Gbk(d->windowTitle());
        seen->prompt = Gbk(d->findChild<QLabel*>(IdName(IDC_REMINDER_PROMPT))->text());
        seen->header = Gbk(list->headerItem()->text(0));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            seen->rows.push_back(Gbk(list->topLevelItem(i)->text(0)));
        seen->column = list->columnWidth(0);
        // Comes last because it ends the dialog; everything to be recorded has been read by then.
        answer(d);
    });
    const int result = dlg.DoModal();
    EXPECT_TRUE(script.Finished());
    return result;
}
}  // namespace

TEST(Reminder, ListsTheLinesUnderItsTitleAndPrompt)
{
    CDlgMltChangeReminder dlg;
    dlg.SetLines({"道路 . 路面", "建筑 . 楼"});
    dlg.SetTexts("模型节点列表", kPrompt);
    Seen seen;
    const int result =
        RunReminder(dlg, &seen, [](QDialog* d) { d->findChild<QPushButton*>(IdName(IDOK))->click(); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen.title, "模型节点列表");
    EXPECT_EQ(seen.prompt, kPrompt);
    EXPECT_EQ(seen.header, "节点");
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"道路 . 路面", "建筑 . 楼"}));
    // The column width was recorded while the dialog was open and is compared with the client area
    // once it has closed: the single column fills it.
    EXPECT_EQ(seen.column, dlg.ClientArea()->width());
    EXPECT_TRUE(dlg.m_bConfirmed);
    EXPECT_EQ(dlg.m_bNoRemind, 0);
}

TEST(Reminder, ConfirmOrCancelReportsTheDoNotRemindBox)
{
    // Only OK confirms, while the box is reported whichever way the dialog ends: ticked and then
    // cancelled gives m_bConfirmed false but m_bNoRemind 1.
    struct Case {
        bool tick;
        int button;  // IDOK, IDCANCEL, or 0: the close box
        bool confirmed;
    } cases[] = {{true, IDOK, true}, {true, IDCANCEL, false}, {false, IDCANCEL, false}, {true, 0, false}};
    for (const Case& c : cases) {
        CDlgMltChangeReminder dlg;
        // Sets the fields directly, where the test above goes through SetLines and SetTexts; both
        // ways must reach the widgets.
        dlg.m_lines = {"a"};
        dlg.m_title = "标题";
        dlg.m_prompt = "问";
        Seen seen;
        RunReminder(dlg, &seen, [&](QDialog* d) {
            auto* box = d->findChild<QCheckBox*>(IdName(IDC_REMINDER_NO_REMIND));
            EXPECT_EQ(Gbk(box->text()), "不再提醒");
            // Ticked before the button is clicked, since the click ends the dialog.
            box->setChecked(c.tick);
            if (c.button) d->findChild<QPushButton*>(IdName(c.button))->click();
            else d->close();
        });
        EXPECT_EQ(dlg.m_bConfirmed, c.confirmed) << c.button;
        EXPECT_EQ(dlg.m_bNoRemind, c.tick ? 1 : 0) << c.button;
        EXPECT_EQ(seen.title, "标题");
    }
}

TEST(Reminder, AnEmptyListStillConfirms)
{
    // Nothing is set, neither lines nor texts, so the dialog runs on its defaults and OK must
    // still count as a confirmation.
    CDlgMltChangeReminder dlg;
    Seen seen;
    RunReminder(dlg, &seen, [](QDialog* d) { d->findChild<QPushButton*>(IdName(IDOK))->click(); });
    EXPECT_TRUE(seen.rows.empty());
    EXPECT_TRUE(dlg.m_bConfirmed);
}

TEST(Reminder, TheColumnFollowsTheWidthAndTheButtonsTheCorner)
{
    CDlgMltChangeReminder dlg;
    dlg.m_lines = {"a", "b"};
    // Created and shown without DoModal, so the test keeps control and can resize the open window.
    dlg.Create(nullptr);
    dlg.show();
    auto* list = dlg.findChild<QTreeWidget*>(IdName(IDC_REMINDER_LIST));
    QWidget* ok = dlg.findChild<QWidget*>(IdName(IDOK));
    QWidget* box = dlg.findChild<QWidget*>(IdName(IDC_REMINDER_NO_REMIND));
    // The geometry before the resize, from which the expected positions are worked out.
    const QRect list0 = list->geometry(), ok0 = ok->geometry(), box0 = box->geometry();
    // Growing by 120 x 40 shows what each widget is tied to: the list keeps its top left corner
    // and takes up the whole growth, OK moves by both amounts with the bottom right corner, and
    // the box only moves down by 40.
    dlg.resize(dlg.size() + QSize(120, 40));
    EXPECT_EQ(list->columnWidth(0), dlg.ClientArea()->width());
    EXPECT_EQ(list->geometry(), QRect(list0.topLeft(), list0.size() + QSize(120, 40)));
    EXPECT_EQ(ok->geometry(), ok0.translated(120, 40));
    EXPECT_EQ(box->geometry(), box0.translated(0, 40));
    // Qt raises a requested size to the widget's minimum, so asking for 10 x 10 must end at
    // exactly the minimum size.
    dlg.resize(10, 10);  // not below its built size
    EXPECT_EQ(dlg.size(), dlg.minimumSize());
    // Without a real minimum the check above would prove little; more than 300 wide shows that one
    // was set.
    EXPECT_GT(dlg.minimumWidth(), 300);
}

// The demo's host call log: runs of one operation folded into a counted line, views told at most
// ten times a second, the cap on kept lines, the filter by operation, and the demo window's log
// after a burst of calls.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "HostFixture.h"
#include "app/CallLogModel.h"
#include "app/DemoMainWindow.h"
#include "app/DemoText.h"
#include "support/TestSupport.h"

// Lines in a failure message as text.
void PrintTo(const QStringList& lines, std::ostream* out) { *out << lines.join(QLatin1Char('\n')).toStdString(); }

namespace {
constexpr qint64 kStart = 1767225600000;  // any time: the texts are compared with its own format

// Formats in local time, so an expected prefix matches in whatever zone the test runs. The two
// spaces at the end belong to the prefix.
QString At(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz  ")); }

// Reads column 0 through the model interface, as a view would, so it returns the rows shown so
// far. Call Settle first, or lines still waiting for the next update are missing.
QStringList Lines(const QAbstractItemModel& model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) lines << model.index(row, 0).data().toString();
    return lines;
}

// Lets the model's pending update run.
void Settle() { QTest::qWait(CallLogModel::kUpdateIntervalMs + 50); }

// Gives the log a clock that stands still until a test assigns now: the lambda reads the member
// again at each call. now is declared before log and so outlives it, which the clock needs as it
// holds this.
class CallLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log.SetClock([this] { return now; });
    }
    qint64 now = kStart;
    CallLogModel log;
};

TEST_F(CallLogTest, ARunOfOneOperationIsOneLineWithCountAndSpanAndTheFirstCall)
{
    struct Call {
        const char* op;
        const char* args;
        qint64 atMs;  // after the start
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
        QStringList lines;
    };
    const QString arrow = T(") → ");
    // The span runs from the first call of a run to its last: 0, 700 and 1250 ms make 1.25 s,
    // written 1.3 s, and 20 to 30 ms makes 0.0 s. Calls of GetNodeInfo parted by CenterOnNode give
    // separate lines, each with the time of its own first call.
    const std::vector<Case> cases = {
        {"one call as today", {{"GetNodeInfo", "R.A", 0}}, {At(kStart) + "GetNodeInfo(R.A" + arrow + "true"}},
        {"a run of three",
         {{"GetNodeInfo", "R.A", 0}, {"GetNodeInfo", "R.B", 700}, {"GetNodeInfo", "R.C", 1250}},
         {At(kStart) + "GetNodeInfo" + T(" ×") + "3, 1.3 s  first: GetNodeInfo(R.A" + arrow + "true"}},
        {"another operation breaks the run",
         {{"GetNodeInfo", "R.A", 0},
          {"CenterOnNode", "R.A, 1", 10},
          {"GetNodeInfo", "R.B", 20},
          {"GetNodeInfo", "R.C", 30}},
         {At(kStart) + "GetNodeInfo(R.A" + arrow + "true",
          At(kStart + 10) + "CenterOnNode(R.A, 1" + arrow + "true",
          At(kStart + 20) + "GetNodeInfo" + T(" ×") + "2, 0.0 s  first: GetNodeInfo(R.B" + arrow + "true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with GetNodeInfo and the next begins with it. Without Clear they
        // would be one run, counted 4 instead of 3.
        log.Clear();
        for (const Call& call : c.calls) {
            now = kStart + call.atMs;
            log.AddCall(QString::fromLatin1(call.op), QString::fromLatin1(call.args), QStringLiteral("true"));
        }
        Settle();
        EXPECT_EQ(Lines(log), c.lines);
    }
}

TEST_F(CallLogTest, NotesNeverFoldAndEndARun)
{
    log.AddCall(QStringLiteral("GetNodeInfo"), QStringLiteral("R"), QStringLiteral("true"));
    log.AddLine(QStringLiteral("Show: a"));
    log.AddLine(QStringLiteral("Show: a"));
    // Asked before Settle, so the answer has to count lines that are added but not yet shown. The
    // last entry is a note, hence false; after the next call it is true.
    EXPECT_FALSE(log.FoldsInto("GetNodeInfo"));
    log.AddCall(QStringLiteral("GetNodeInfo"), QStringLiteral("R"), QStringLiteral("true"));
    EXPECT_TRUE(log.FoldsInto("GetNodeInfo"));
    Settle();
    EXPECT_EQ(Lines(log),
              (QStringList{At(kStart) + "GetNodeInfo(R" + T(") → ") + "true", At(kStart) + "Show: a",
                           At(kStart) + "Show: a", At(kStart) + "GetNodeInfo(R" + T(") → ") + "true"}));
}

TEST_F(CallLogTest, CountsAreWrittenWithThousandsSeparators)
{
    for (qint64 n : {999ll, 1000ll, 1234567ll}) {
        log.Clear();
        for (qint64 i = 0; i < n; ++i)
            log.AddCall(QStringLiteral("GetNodeInfo"), QString(), QStringLiteral("true"));
        Settle();
        ASSERT_EQ(log.rowCount(), 1);
        const QString count = n == 999 ? "999" : n == 1000 ? "1,000" : "1,234,567";
        // The sign before the number and the comma after it pin both ends, so 1,000 can't be found
        // inside a longer number.
        EXPECT_TRUE(log.index(0).data().toString().contains(T(" ×") + count + ", "))
            << log.index(0).data().toString().toStdString();
        EXPECT_EQ(log.index(0).data(CallLogModel::CountRole).toLongLong(), n);
    }
}

TEST(CallLogUpdates, ViewsHearOfChangesAtMostTenTimesASecond)
{
    CallLogModel log;  // the real clock
    QSignalSpy changed(&log, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&log, &QAbstractItemModel::rowsInserted);
    QElapsedTimer clock;
    clock.start();
    qint64 calls = 0;
    while (clock.elapsed() < 1000) {  // calls all the time, the event loop turning between them
        for (int i = 0; i < 200; ++i, ++calls)
            log.AddCall(QStringLiteral("GetNodeInfo"), QString(), QStringLiteral("true"));
        QTest::qWait(1);
    }
    // Taken before Settle, so the limit below counts the time of the calls alone. At 1003 ms it is
    // 1003 / 100 + 2 = 12, the 2 leaving room for the updates at either end.
    const qint64 elapsed = clock.elapsed();
    Settle();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_GE(changed.count(), 3);                  // it does follow the run
    EXPECT_LE(changed.count(), elapsed / 100 + 2);  // but not faster than every 100 ms
    EXPECT_EQ(log.index(0).data(CallLogModel::CountRole).toLongLong(), calls);
}

TEST_F(CallLogTest, KeepsAtMostTheCapDroppingTheOldest)
{
    log.SetCap(5);
    for (int i = 0; i < 8; ++i) log.AddLine(QStringLiteral("line %1").arg(i));
    Settle();
    EXPECT_EQ(Lines(log).size(), 5);
    EXPECT_EQ(Lines(log).first(), At(kStart) + "line 3");
    // A burst far beyond the cap between two updates: the newest five, however many came.
    for (int i = 0; i < 100000; ++i) log.AddLine(QStringLiteral("burst %1").arg(i));
    Settle();
    const QStringList lines = Lines(log);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.first(), At(kStart) + "burst 99995");
    EXPECT_EQ(lines.last(), At(kStart) + "burst 99999");
    // A smaller cap before the new lines are shown: the newest of them.
    for (int i = 0; i < 4; ++i) log.AddLine(QStringLiteral("late %1").arg(i));
    // Five burst lines are shown and four late ones wait when the cap falls to 2. Both groups
    // count as one sequence, of which late 2 and late 3 are the newest.
    log.SetCap(2);
    Settle();
    EXPECT_EQ(Lines(log), (QStringList{At(kStart) + "late 2", At(kStart) + "late 3"}));
}

TEST_F(CallLogTest, ModelTesterFindsNoFaultThroughAddsFoldsDropsAndClear)
{
    // In Warning mode the tester reports a broken rule as a log message and lets the test go on,
    // so the handler below can collect them all.
    QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::Warning);
    QStringList faults;
    // A message handler is a plain function pointer, so the lambda can't capture faults. It
    // reaches the list through a static pointer, which has to be set before the handler is
    // installed.
    static QStringList* sink = nullptr;
    sink = &faults;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg) sink->append(text);
        });
    log.SetCap(4);
    // Each pass of the inner loop adds two equal calls, which fold, and a note that ends the run:
    // two lines, so twelve a round against a cap of four.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 6; ++i) {
            log.AddCall(QStringLiteral("Op%1").arg(i % 3), QString::number(i), QStringLiteral("true"));
            log.AddCall(QStringLiteral("Op%1").arg(i % 3), QString::number(i), QStringLiteral("true"));
            log.AddLine(QStringLiteral("note"));
            // Shows the first six lines, cut to four, so the second half of the round arrives at a
            // full model and has to push rows out.
            if (i == 2) Settle();
        }
        Settle();
        if (round == 1) log.Clear();
    }
    // Put back before the checks: faults dies with this test, and a later message must not be
    // appended to it.
    qInstallMessageHandler(previous);
    EXPECT_EQ(log.rowCount(), 4);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The demo window over the fixture scene.
class DemoLogTest : public ::testing::Test {
protected:
    // The host is loaded before the window is built over it. A fatal failure here makes GoogleTest
    // skip the test body, so the tests use view without a check.
    void SetUp() override
    {
        LoadFixture(host);
        window = std::make_unique<DemoMainWindow>(host, QStringLiteral("fixture"), folder.path());
        window->SetAskBeforeClosing(false);
        ASSERT_TRUE(ActivateWindow(window.get()));
        view = window->findChild<QListView*>(QStringLiteral("hostLog"));
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->isVisible());
        ASSERT_TRUE(view->uniformItemSizes());
    }
    void TearDown() override { window.reset(); }
    QString LastLine() const
    {
        const QAbstractItemModel* m = view->model();
        return m->rowCount() ? m->index(m->rowCount() - 1, 0).data().toString() : QString();
    }
    // Opens a menu of the menu bar and clicks its entry where they are drawn.
    void ClickMenu(const QString& menuTitle, const QString& entry)
    {
        QMenuBar* bar = window->menuBar();
        QAction* menuAction = nullptr;
        // text() keeps the ampersand of the shortcut, so callers pass it too, as in the title with
        // (&L).
        for (QAction* a : bar->actions())
            if (a->text() == menuTitle) menuAction = a;
        ASSERT_TRUE(menuAction);
        ClickWhereDrawn(bar, bar->actionGeometry(menuAction).center());
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entry) item = a;
        ASSERT_TRUE(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    QTemporaryDir folder;
    MemoryHost host;
    std::unique_ptr<DemoMainWindow> window;
    QListView* view = nullptr;
};

TEST_F(DemoLogTest, ABurstOfAHundredThousandCallsShowsAsOneCountedLine)
{
    NodeInfo info;
    // The nodes alternate between 3 and 4, which must not break the run: folding goes by the
    // operation alone. Node 3 comes first, hence R.A.m1 in the line.
    for (int i = 0; i < 100000; ++i) host.GetNodeInfo(Id(3 + i % 2), &info);
    EXPECT_TRUE(QTest::qWaitFor([this] { return LastLine().contains(T("GetNodeInfo ×100,000, ")); }, 1000))
        << LastLine().toStdString();
    // The first call as the log writes one alone: the node's path and the host's answer.
    EXPECT_TRUE(LastLine().endsWith(
        T(" s  first: GetNodeInfo(R.A.m1) → true {type 1, scheme \"S1\", model \"T1\", material \"Mat1\"}")))
        << LastLine().toStdString();
    // A call of another operation starts a line of its own, written out.
    host.CenterOnNode(Id(4), 2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return LastLine().contains(T("CenterOnNode(R.A.m2, 2) → true")); }, 1000))
        << LastLine().toStdString();
}

TEST_F(DemoLogTest, TheFilterShowsTheChosenOperationOnly)
{
    NodeInfo info;
    host.GetNodeInfo(Id(3), &info);
    host.CenterOnNode(Id(4), 2);
    host.GetNodeInfo(Id(5), &info);
    host.ShowBoundingBox(Id(4), 1);
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("hostLogFilter"));
    ASSERT_TRUE(combo);
    ASSERT_TRUE(
        QTest::qWaitFor([combo] { return combo->findText(QStringLiteral("ShowBoundingBox")) >= 0; }, 1000));
    const int before = view->model()->rowCount();
    // Alt+O, the label's key, puts the focus on the choice; typing picks an operation by name.
    PressKey(Qt::Key_O, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), combo);
    // A closed combo box picks the entry that starts with the typed letters, without opening its
    // list.
    QTest::keyClicks(combo, QStringLiteral("CenterOn"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("CenterOnNode"));
    ASSERT_EQ(view->model()->rowCount(), 1);
    EXPECT_TRUE(LastLine().contains(T("CenterOnNode(R.A.m2, 2) → true")));
    // Back to every call.
    PressKey(Qt::Key_Home);
    EXPECT_EQ(view->model()->rowCount(), before);
}

TEST_F(DemoLogTest, ClearEmptiesTheLogAndPollsShowOnlyWhenAskedFor)
{
    NodeInfo info;
    host.GetNodeInfo(Id(3), &info);
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->model()->rowCount() > 0; }, 1000));
    ClickMenu(T("日志(&L)"), T("清空日志"));
    // Checked without Settle: the rows must be gone as soon as the entry is clicked.
    EXPECT_EQ(view->model()->rowCount(), 0);

    host.IsSceneReady();
    Settle();
    EXPECT_EQ(view->model()->rowCount(), 0);
    ClickMenu(T("日志(&L)"), T("显示每秒的场景轮询"));
    host.IsSceneReady();
    host.IsSceneReady();
    // Counts 2 and not 3: the poll made while the option was off isn't shown afterwards.
    EXPECT_TRUE(QTest::qWaitFor([this] { return LastLine().contains(T("IsSceneReady ×2, ")); }, 1000))
        << LastLine().toStdString();
}
}  // namespace

/*
 * Drives the water manager window in tests by label and menu id. SetUp opens the window and caches
 * the dialog and its tree, which the other helpers use without a null check. Selection and menu
 * helpers work through Qt objects, while the pointer helpers turn a label into a viewport point
 * and then a screen position.
 */
#include "WaterWindowFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

#include "WaterResources.h"
#include "platform/MenuTable.h"
#include "qorvexa/SceneCenter.h"
#include "support/TestSupport.h"
#include "water/WaterLiveSlot.h"

void FlushDeletes()
{
    // processEvents alone does not deliver DeferredDelete events posted at the same loop level, so
    // they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void WaterManagerTest::SetUp()
{
    WaterTest::SetUp();
    unsetenv("QORVEXA_SOFTWARE_TYPE");
    Open();
}

void WaterManagerTest::TearDown()
{
    QorVexaSceneCenter::Init(nullptr, nullptr);
    CloseLiveWaterWindow();
    // Runs before the base teardown so that pending deletions do not outlast the fixture.
    FlushDeletes();
    WaterTest::TearDown();
}

void WaterManagerTest::Open()
{
    std::string unused;
    QorVexaSceneCenter::ShowWaterAreaManager(nullptr, nullptr, unused);
    dlg = CDlgWaterAreaManager::Instance(false, true, nullptr);
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_NE(dlg, nullptr);
    tree = dlg->findChild<QTreeWidget*>(IdName(IDC_WATER_TREE));
    ASSERT_NE(tree, nullptr);
}

QTreeWidgetItem* WaterManagerTest::Item(const std::string& label) { return FindItem(tree, label); }

void WaterManagerTest::Select(const std::string& label)
{
    QTreeWidgetItem* item = Item(label);
    ASSERT_NE(item, nullptr) << label;
    tree->setCurrentItem(item);
}

// Leaves the current item as it is; call Select first when the entry depends on one.
void WaterManagerTest::RunMenu(int id)
{
    QAction* a = FindMenuAction(dlg, id);
    ASSERT_NE(a, nullptr) << id;
    ASSERT_TRUE(a->isEnabled()) << id;
    a->trigger();
}

QPoint WaterManagerTest::CentreOf(const std::string& label)
{
    QTreeWidgetItem* item = Item(label);
    // An unknown label yields a point near the bottom left of the viewport, not a failure.
    if (!item) return QPoint(5, tree->viewport()->height() - 2);
    // Scrolling comes first because visualItemRect depends on the scroll position.
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    return QPoint(r.left() + 24, r.center().y());  // over the picture and the start of the label
}

void WaterManagerTest::PointAt(const std::string& label)
{
    QCursor::setPos(tree->viewport()->mapToGlobal(CentreOf(label)));
}

void WaterManagerTest::PointAway() { QCursor::setPos(dlg->mapToGlobal(QPoint(-500, -500))); }

void WaterManagerTest::RightClick(const std::string& label)
{
    const QPoint pos = label.empty() ? QPoint(5, tree->viewport()->height() - 2) : CentreOf(label);
    const QPoint global = tree->viewport()->mapToGlobal(pos);
    // Sending the event does not move the real pointer, so it is placed to match.
    QCursor::setPos(global);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, global);
    QCoreApplication::sendEvent(tree->viewport(), &event);
}

// A scene manager window over a RecordingHost. The scene snapshot is module-wide and made once
// per program, so every test puts its own scene into it (as the watcher does) before it opens
// the window: tests never depend on each other's order.
#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

#include "RoadScene.h"
#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "frame/Settings.h"
#include "platform/MenuTable.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneHost.h"
#include "scene/CDlgSceneManager.h"
#include "scene/SceneTreeAdapter.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

class SceneManagerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingsFile();
        hostScope.Install(&host);
        SetUpRoadScene(host);
        PublishScene();
    }

    void TearDown() override
    {
        if (CDlgSceneManager::Instance(false, true, nullptr)) CDlgSceneManager::Instance(true, false, nullptr);
    }

    // The host reports host.root as changed and the watcher ticks: the snapshot holds it and an
    // open window rebuilds.
    void PublishScene()
    {
        StartSceneWatcher();  // the first call starts the watcher and fills the snapshot
        host.changed = true;
        SceneWatcherTick();
    }

    CDlgSceneManager* Open()
    {
        dlg = CDlgSceneManager::Instance(false, false, nullptr);
        QApplication::processEvents();
        return dlg;
    }

    CStateTreeCtrl* Tree() const { return dlg->Tree(); }
    SceneCommands& Commands() const { return dlg->Commands(); }
    // The commands' item of a tree control item, and back.
    static SceneItem H(const QModelIndex& item) { return SceneTreeAdapter::FromQt(item); }
    QModelIndex Q(SceneItem item) const { return dlg->TreeAccess().ToQt(item); }
    // Every item, depth first, each item's children before the item.
    std::vector<QModelIndex> AllItems() const
    {
        std::vector<QModelIndex> items;
        for (SceneItem item : Commands().CollectItems()) items.push_back(Q(item));
        return items;
    }
    std::string NodeName(const QModelIndex& item) const { return Commands().ItemName(H(item)); }
    std::string Path(const QModelIndex& item) const { return Commands().ItemPath(H(item)); }
    QModelIndex ItemAt(const std::string& path) const { return Q(Commands().FindItemByPath(path)); }
    SceneItemData DataOf(const QModelIndex& item) const { return dlg->TreeAccess().Data(H(item)); }

    QModelIndex Item(const std::string& name) const
    {
        for (const QModelIndex& item : AllItems())
            if (NodeName(item) == name) return item;
        return QModelIndex();
    }
    std::string Label(const std::string& name) const
    {
        const QModelIndex item = Item(name);
        return item.isValid() ? Gbk(item.data().toString()) : std::string("<no item>");
    }
    int Picture(const std::string& name) const { return CStateTreeCtrl::PictureOf(Item(name)); }
    std::vector<std::string> ChildLabels(const QModelIndex& item) const
    {
        std::vector<std::string> out;
        const QAbstractItemModel* model = Tree()->model();
        for (int i = 0; item.isValid() && i < model->rowCount(item); ++i)
            out.push_back(Gbk(model->index(i, 0, item).data().toString()));
        return out;
    }
    QAction* Action(int id) const { return FindMenuAction(dlg, id); }
    void Trigger(int id) const
    {
        QAction* a = Action(id);
        ASSERT_NE(a, nullptr) << id;
        a->trigger();
    }
    // Drops every popup of the menu bar down, as the user opening the menus would.
    void DropMenus() const
    {
        for (QAction* popup : dlg->MenuBar()->actions())
            if (QMenu* menu = popup->menu()) emit menu->aboutToShow();
    }
    // Makes an item visible and laid out, so its parts can be clicked.
    QPoint PartPoint(const std::string& name, StateTreeHit part) const
    {
        const QModelIndex item = Item(name);
        EXPECT_TRUE(item.isValid()) << name;
        if (!item.isValid()) return QPoint();
        Tree()->scrollTo(item);
        QApplication::processEvents();
        switch (part) {
        case StateTreeHit::StateImage: return Tree()->StateImageRect(item).center();
        case StateTreeHit::Picture: return Tree()->PictureRect(item).center();
        case StateTreeHit::Label: return Tree()->LabelRect(item).center();
        case StateTreeHit::Right:
            return QPoint(Tree()->LabelRect(item).right() + 30, Tree()->LabelRect(item).center().y());
        default: return QPoint(2, Tree()->LabelRect(item).center().y());
        }
    }
    void RightClick(const std::string& name, StateTreeHit part) const
    {
        QTest::mouseClick(Tree()->viewport(), Qt::RightButton, {}, PartPoint(name, part));
    }
    std::vector<std::string> CallTexts(const std::string& op) const
    {
        std::vector<std::string> out;
        for (const HostCall& c : host.CallsOf(op)) out.push_back(c.Text());
        return out;
    }
    std::string Setting(const char* key) const { return ReadSetting(kSceneSettingsSection, key, "<none>", false); }

    RecordingHost host;
    SceneHostScope hostScope;  // the host before the test comes back after it
    CDlgSceneManager* dlg = nullptr;
};

// A scheme manager window over a RecordingHost with two schemes and a small library, and the
// helpers its tests share.
#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <set>

#include "SchemeResources.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "frame/Settings.h"
#include "frame/WindowSlots.h"
#include "platform/MenuTable.h"
#include "qorvexa/SceneCenter.h"
#include "scheme/CDlgRenderStyleManager.h"
#include "scheme/SchemeTreeWidget.h"
#include "support/HostRecords.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

using Strings = std::vector<std::string>;
inline const char* const kSection = "RenderStyleManager";

class SchemeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingsFile();
        host.library = {Material(1, "沥青"), Material(2, "草地")};
        host.schemes["A"].m_modelMaterials = {{"路面", "沥青"}, {"绿化", "草地"}};
        host.schemes["渲染风格(默认)"].m_modelMaterials = {{"墙体", "砖墙"}};
        hostScope.Install(&host);
        History().Clear();  // no step of an earlier test's host
    }
    void TearDown() override
    {
        if (SlotWindow(WindowSlot::SchemeManager)) CDlgRenderStyleManager::Instance(true, false, nullptr);
        History().Clear();
        unsetenv("QORVEXA_SOFTWARE_TYPE");
    }

    CDlgRenderStyleManager* Open()
    {
        std::string unused;
        QorVexaSceneCenter::ShowRenderStyleManager(nullptr, nullptr, unused);
        auto* w = qobject_cast<CDlgRenderStyleManager*>(SlotWindow(WindowSlot::SchemeManager));
        EXPECT_NE(w, nullptr);
        host.ClearCalls();
        return w;
    }
    static QTreeWidget* TreeOf(QWidget* w) { return w->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE)); }
    static Strings Labels(QTreeWidget* tree)
    {
        Strings out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* s = tree->topLevelItem(i);
            out.push_back(Gbk(s->text(0)));
            for (int j = 0; j < s->childCount(); ++j) out.push_back("  " + Gbk(s->child(j)->text(0)));
        }
        return out;
    }
    static QTreeWidgetItem* Find(QTreeWidget* tree, const std::string& label)
    {
        const auto found = tree->findItems(FromGbk(label), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    static QLineEdit* Editor(QTreeWidget* tree)
    {
        for (QLineEdit* e : tree->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // The view commits an edit on Enter through a queued call: let it run.
    static void Press(QWidget* editor, Qt::Key key)
    {
        QTest::keyClick(editor, key);
        QCoreApplication::processEvents();
    }
    static void Trigger(QWidget* w, int id)
    {
        QAction* a = FindMenuAction(w, id);
        ASSERT_NE(a, nullptr) << id;
        a->trigger();
    }
    // Adds a scheme from the menu and types text into the label editor it opens (the name it
    // proposed in proposed); that editor, or nullptr when none opened.
    static QLineEdit* TypeNewScheme(QWidget* w, const std::string& text, std::string* proposed = nullptr)
    {
        Trigger(w, ID_SCHEME_ADD);
        QLineEdit* editor = Editor(TreeOf(w));
        if (!editor) return nullptr;
        if (proposed) *proposed = Gbk(editor->text());
        editor->setText(FromGbk(text));
        return editor;
    }
    // A change the scene has not had yet: another material dropped on "绿化".
    void MakeSceneDirty(CDlgRenderStyleManager* w)
    {
        QTreeWidgetItem* lawn = Find(TreeOf(w), "绿化");
        ASSERT_NE(lawn, nullptr);
        ASSERT_TRUE(w->ApplyDroppedMaterial(lawn, lawn->data(0, Qt::UserRole).toInt() == 1 ? 2 : 1));
        ASSERT_TRUE(w->Commands().State().m_bSceneDirty);
        host.ClearCalls();
    }
    // A point on the item's picture and label.
    static QPoint OnItem(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        const QRect r = tree->visualItemRect(item);
        return QPoint(r.left() + 8, r.center().y());
    }
    Strings HostChanges() const
    {
        Strings out;
        static const std::set<std::string> queries = {
            "GetUsedSchemeModels", "GetMaterialLibrary", "GetMaterialSchemes",
            "IsSceneReady",        "PollSceneChanges",   "GetNodeInfo",
            "GetTextureFolder",    "LoadTextureImage",   "GetUsedMaterialNames"};
        for (const HostCall& c : host.calls)
            if (!queries.count(c.op)) out.push_back(c.Text());
        return out;
    }

    RecordingHost host;
    SceneHostScope hostScope;  // the host before the test comes back after it
};

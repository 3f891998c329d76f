// The scheme manager as the scene manager's scheme picker: "设置配材方案" and "添加为已知类型"
// of the scene manager, what the picker shows and changes, and what it leaves in the settings.
#include <QLineEdit>
#include <QTreeWidget>

#include <cstdlib>

#include "SceneResources.h"
#include "SchemeResources.h"
#include "frame/ModuleHistory.h"
#include "frame/WindowSlots.h"
#include "qorvexa/SceneCenter.h"
#include "scene/SceneFixture.h"
#include "scheme/CDlgRenderStyleManager.h"
#include "scheme/SchemeTreeWidget.h"
#include "support/TestSupport.h"

namespace {
using Strings = std::vector<std::string>;

Strings TreeLabels(QWidget* w)
{
    Strings out;
    auto* tree = w->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE));
    if (!tree) return out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* s = tree->topLevelItem(i);
        out.push_back(Gbk(s->text(0)));
        for (int j = 0; j < s->childCount(); ++j) out.push_back("  " + Gbk(s->child(j)->text(0)));
    }
    return out;
}

// What a picker showed while it was open.
struct PickerSeen {
    std::string className, title;
    bool hasMenuBar = true;
    Strings labels;
    std::string selected;
};

class SchemePicker : public SceneManagerFixture {
protected:
    void SetUp() override
    {
        SceneManagerFixture::SetUp();
        host.library = {Material(7, "黑色"), Material(8, "灰色")};
        WriteSetting(kSceneSettingsSection, "AdvanceSetting", "1");
    }
    void TearDown() override
    {
        if (SlotWindow(WindowSlot::SchemeManager)) CDlgRenderStyleManager::Instance(true, false, nullptr);
        unsetenv("QORVEXA_SOFTWARE_TYPE");
        SceneManagerFixture::TearDown();
    }
    // The next modal window is the picker: note what it shows, run extra, then close it.
    void ExpectPicker(ModalScript& script, PickerSeen* seen, std::function<void(QWidget*)> extra = {})
    {
        script.OnModal([seen, extra](QWidget* w) {
            seen->className = w->metaObject()->className();
            seen->title = Gbk(w->windowTitle());
            seen->hasMenuBar = w->findChild<QMenuBar*>() != nullptr;
            seen->labels = TreeLabels(w);
            if (auto* tree = w->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE)))
                if (QTreeWidgetItem* current = tree->currentItem()) seen->selected = Gbk(current->text(0));
            if (extra) extra(w);
            w->close();
        });
    }
    void SelectNode(const std::string& name) { Tree()->SelectItem(Item(name)); }
    // Sets the scheme of node name from the scene manager's menu; the picker it opens shows
    // what is handed back (extra runs inside it) and is closed.
    PickerSeen SetSchemeOf(const std::string& name, std::function<void(QWidget*)> extra = {})
    {
        SelectNode(name);
        ModalScript script;
        PickerSeen seen;
        ExpectPicker(script, &seen, std::move(extra));
        Trigger(ID_SCENE_SET_SCHEME);
        EXPECT_TRUE(script.Finished()) << name;
        return seen;
    }
};
}  // namespace

TEST_F(SchemePicker, SetNodeSchemeShowsTheNodesSchemeWithSuffixesAndNoMenu)
{
    Open();
    const PickerSeen seen = SetSchemeOf("道路");
    EXPECT_EQ(seen.className, "CDlgRenderStyleManager");
    EXPECT_EQ(seen.title, "设置节点的配材方案");
    EXPECT_FALSE(seen.hasMenuBar);
    EXPECT_EQ(seen.labels, (Strings{"方案A", "  沥青[名字：黑色]"}));  // 方案B is not the node's
    EXPECT_EQ(Commands().PickerPairs(), (SchemeModelPairs{{"方案A", "沥青"}}));
    EXPECT_EQ(host.Count("AddSchemeModel"), 0);
}

TEST_F(SchemePicker, SetNodeSchemeMessages)
{
    host.schemes["方案C"];
    host.SetInfo(5, "方案C", "", "", 0, false);
    Open();
    struct Case {
        const char* node;  // nullptr: nothing selected
        std::string message;
    } cases[] = {
        {nullptr, "没有选择任何节点！"},
        {"CAD图形", "节点没有配置任何配材方案！"},
        {"地形", "方案中没有任何模型类型，无法进行设置！"},
    };
    for (const Case& c : cases) {
        SetSchemeOf("道路");  // a picker run for another node first: its pairs must not carry over
        Tree()->SelectItem(c.node ? Item(c.node) : QModelIndex());
        ModalScript script;
        script.AcceptMessage();
        Commands().SetNodeScheme(H(c.node ? Item(c.node) : QModelIndex()));
        EXPECT_EQ(MessageTexts(script), Strings{c.message});
        EXPECT_EQ(script.messages[0].title, "QorVexaTestHost");
        EXPECT_EQ(script.unexpected, 0);
    }
}

TEST_F(SchemePicker, ContextMenuOffersSchemeAndKnownTypeEntries)
{
    Open();
    ModalScript script;
    script.ChoosePopup(0).ChoosePopup(0);
    RightClick("道路", StateTreeHit::Label);
    RightClick("路缘", StateTreeHit::Label);  // 石材 is not a model type of 方案A
    ASSERT_EQ(script.popupIds.size(), 2u);
    EXPECT_EQ(script.popupIds[0], (std::vector<int>{ID_SCENECTX_LOCATE, ID_SCENECTX_SET_SCHEME,
                                                    ID_SCENECTX_ISOLATE, ID_SCENECTX_RESTORE}));
    const std::vector<int>& model = script.popupIds[1];
    EXPECT_NE(std::find(model.begin(), model.end(), ID_SCENECTX_ADD_KNOWN_TYPE), model.end());
    // The last of the node's own entries, before the isolating ones appended to every menu.
    ASSERT_GE(model.size(), 3u);
    EXPECT_EQ(model[model.size() - 3], ID_SCENECTX_ADD_KNOWN_TYPE);
}

TEST_F(SchemePicker, AddAsKnownTypeAddsTheTypeToTheNodesScheme)
{
    Open();
    // The modeless scheme manager is open too: it hears of the change.
    std::string unused;
    QorVexaSceneCenter::ShowRenderStyleManager(nullptr, nullptr, unused);
    QWidget* modeless = SlotWindow(WindowSlot::SchemeManager);
    host.ClearCalls();

    ModalScript script;
    script.ChoosePopup(ID_SCENECTX_ADD_KNOWN_TYPE);
    PickerSeen seen;
    ExpectPicker(script, &seen);
    RightClick("路缘", StateTreeHit::Label);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(CallTexts("AddSchemeModel"), (Strings{"AddSchemeModel(方案A, 石材, 7, 0)"}));
    EXPECT_EQ(seen.labels, (Strings{"方案A", "  沥青[名字：黑色]", "  石材[名字：黑色]"}));
    EXPECT_EQ(seen.selected, "石材[名字：黑色]");
    EXPECT_TRUE(Commands().TypeToAdd().empty());
    // The picker hands back the pairs it showed, the added one with them.
    EXPECT_EQ(Commands().PickerPairs(), (SchemeModelPairs{{"方案A", "沥青"}, {"方案A", "石材"}}));
    // The scene manager relabelled the node; the modeless scheme manager reloaded.
    EXPECT_EQ(DataOf(Item("路缘")).material, "黑色");
    EXPECT_EQ(TreeLabels(modeless), (Strings{"方案A", "  沥青", "  石材", "方案B", "  沥青"}));
}

TEST_F(SchemePicker, TheTypeThePickerAddedIsOneStepOfTheHistory)
{
    History().Clear();
    Open();
    std::string unused;
    QorVexaSceneCenter::ShowRenderStyleManager(nullptr, nullptr, unused);
    QWidget* modeless = SlotWindow(WindowSlot::SchemeManager);
    ModalScript script;
    script.ChoosePopup(ID_SCENECTX_ADD_KNOWN_TYPE);
    PickerSeen seen;
    ExpectPicker(script, &seen);
    RightClick("路缘", StateTreeHit::Label);
    ASSERT_TRUE(script.Finished());
    ASSERT_EQ(DataOf(Item("路缘")).material, "黑色");

    // Ctrl+Z in the modeless scheme manager, once the picker has gone.
    host.ClearCalls();
    ASSERT_TRUE(ActivateWindow(modeless, modeless->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE))));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CallTexts("DeleteSchemeModel"), (Strings{"DeleteSchemeModel(方案A, 石材, 0)"}));
    EXPECT_EQ(TreeLabels(modeless), (Strings{"方案A", "  沥青", "方案B", "  沥青"}));
    EXPECT_EQ(DataOf(Item("路缘")).material, "");  // the scene manager heard of it
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(CallTexts("AddSchemeModel"), (Strings{"AddSchemeModel(方案A, 石材, 7, 0)"}));
    EXPECT_EQ(TreeLabels(modeless), (Strings{"方案A", "  沥青", "  石材", "方案B", "  沥青"}));
    EXPECT_EQ(DataOf(Item("路缘")).material, "黑色");
    History().Clear();
}

TEST_F(SchemePicker, CtrlZInThePickerTakesBackTheTypeItAddedAndItsTreeFollows)
{
    History().Clear();
    Open();
    ModalScript script;
    script.ChoosePopup(ID_SCENECTX_ADD_KNOWN_TYPE);
    PickerSeen seen;
    Strings undone;
    ExpectPicker(script, &seen, [&](QWidget* picker) {
        ASSERT_TRUE(ActivateWindow(picker, picker->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE))));
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        undone = TreeLabels(picker);
    });
    RightClick("路缘", StateTreeHit::Label);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(seen.labels, (Strings{"方案A", "  沥青[名字：黑色]", "  石材[名字：黑色]"}));
    EXPECT_EQ(CallTexts("DeleteSchemeModel"), (Strings{"DeleteSchemeModel(方案A, 石材, 0)"}));
    EXPECT_EQ(undone, (Strings{"方案A", "  沥青[名字：黑色]"}));
    EXPECT_EQ(DataOf(Item("路缘")).material, "");
    History().Clear();
}

TEST_F(SchemePicker, AddAsKnownTypeToASchemeWithoutModelTypes)
{
    host.schemes["方案C"];
    host.SetInfo(11, "方案C", "石材", "", 1, true);
    Open();
    ModalScript script;
    PickerSeen seen;
    ExpectPicker(script, &seen);
    Commands().AddAsKnownType(H(Item("路缘")));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(CallTexts("AddSchemeModel"), (Strings{"AddSchemeModel(方案C, 石材, 7, 0)"}));
    EXPECT_EQ(seen.labels, (Strings{"方案C", "  石材[名字：黑色]"}));
    EXPECT_EQ(host.schemes["方案C"].m_modelMaterials["石材"], "黑色");
}

TEST_F(SchemePicker, PickerForcesItsFlagsAndSavesOnlyItsSize)
{
    WriteSetting("RenderStyleManager", "m_bAutoReloadScene", "1");
    WriteSetting("RenderStyleManager", "m_bDisplayUsedInScene", "1");
    WriteSetting("RenderStyleManager", "DlgWidth", "1");
    Open();
    bool autoReload = true, usedOnly = true, suffix = false, pickerMode = false;
    SetSchemeOf("道路", [&](QWidget* w) {
        auto* picker = static_cast<CDlgRenderStyleManager*>(w);
        const SchemeManagerState& state = picker->Commands().State();
        autoReload = state.m_settings.m_bAutoReloadScene;
        usedOnly = state.m_settings.m_bDisplayUsedInScene;
        suffix = state.m_settings.m_bDisplayMltName;
        pickerMode = state.m_bPickerMode && state.m_pSceneManager == dlg;
    });
    EXPECT_FALSE(autoReload);
    EXPECT_FALSE(usedOnly);
    EXPECT_TRUE(suffix);
    EXPECT_TRUE(pickerMode);
    EXPECT_EQ(ReadSetting("RenderStyleManager", "m_bAutoReloadScene", "", false), "1");
    EXPECT_EQ(ReadSetting("RenderStyleManager", "m_bDisplayUsedInScene", "", false), "1");
    EXPECT_EQ(ReadSetting("RenderStyleManager", "m_bDisplayMltName", "", false), "0");
    EXPECT_NE(ReadSetting("RenderStyleManager", "DlgWidth", "", false), "1");
}

TEST_F(SchemePicker, SoftwareTypeOneTitleAlsoInThePicker)
{
    setenv("QORVEXA_SOFTWARE_TYPE", "1", 1);
    Open();
    EXPECT_EQ(SetSchemeOf("道路").title, "扩展模型配材方案管理器");
}

// The picker's behaviours, on an instance shown without its modal loop so that its own menus can
// be driven.
TEST_F(SchemePicker, PickerContextMenusAndChangesReachTheHostAtOnce)
{
    Open();
    CDlgRenderStyleManager picker(dlg, SchemePickerRequest{UsedModelSet{{"方案A", "沥青"}}, "", ""});
    picker.Create(dlg);
    picker.show();
    QApplication::processEvents();
    ASSERT_TRUE(picker.Commands().State().m_bPickerMode);
    QTreeWidget* tree = picker.Tree();
    QTreeWidgetItem* scheme = tree->topLevelItem(0);
    QTreeWidgetItem* model = scheme->child(0);
    auto at = [tree](QTreeWidgetItem* item) {
        const QRect r = tree->visualItemRect(item);
        return QPoint(r.left() + 8, r.center().y());
    };
    {
        ModalScript script;
        script.ChoosePopup(0);
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at(scheme));  // no menu for a scheme
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at(model));
        ASSERT_EQ(script.popupIds.size(), 1u);
        EXPECT_EQ(script.popupIds[0], (std::vector<int>{ID_SCHEMECTX_MODEL_RENAME, ID_SCHEMECTX_MODEL_MATERIAL,
                                                        ID_SCHEMECTX_MODEL_EDIT_MATERIAL, ID_SCHEMECTX_MODEL_ADD,
                                                        ID_SCHEMECTX_MODEL_DELETE}));
        EXPECT_EQ(script.unexpected, 0);
    }
    // A dropped material reaches the host at once; the scene manager relabels the type's nodes.
    host.ClearCalls();
    EXPECT_TRUE(picker.ApplyDroppedMaterial(model, 8));
    EXPECT_EQ(CallTexts("SetSchemeModelMaterial"), (Strings{"SetSchemeModelMaterial(方案A, 沥青, 8, 0)"}));
    EXPECT_EQ(DataOf(Item("路面")).material, "灰色");
    EXPECT_EQ(Gbk(model->text(0)), "沥青[名字：灰色]");

    // A watcher tick rebuilds the scene manager's tree; the picker goes on.
    host.changed = true;
    SceneWatcherTick();
    ASSERT_TRUE(Item("道路").isValid());
    {
        ModalScript script;
        script.ChoosePopup(ID_SCHEMECTX_MODEL_RENAME);
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at(model));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : tree->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(Gbk(editor->text()), "沥青");  // the bare name, without its suffix
        editor->setText(FromGbk("黑沥青"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(CallTexts("DeleteSchemeModel"), (Strings{"DeleteSchemeModel(方案A, 沥青, 0)"}));
    EXPECT_EQ(CallTexts("AddSchemeModel"), (Strings{"AddSchemeModel(方案A, 黑沥青, 8, 0)"}));
    picker.close();
}

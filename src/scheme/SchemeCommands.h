// The scheme manager's commands apart from its window: building the tree, the scheme and model
// type commands, the end of a label edit, the changes sent to the host and the notices sent to
// the other windows. Every change goes to the host at once and is mirrored in the schemes it
// keeps. It owns the manager's state; the window reads it through State() and changes it only
// through the methods below. The changes the host takes in one command become one step of the
// module's history.
#pragma once

#include <string>
#include <vector>

#include "frame/ModuleState.h"
#include "scheme/SchemeManagerState.h"
#include "scheme/SchemeManagerUi.h"
#include "scheme/SchemeSteps.h"
#include "scheme/SchemeTreeAccess.h"

class SchemeCommands {
public:
    SchemeCommands(const HostHandle& host, ISchemeTree& tree, ISchemeManagerUi& ui);

    const SchemeManagerState& State() const { return m_state; }
    // Picker mode shows only these pairs (the scene manager's, read when the picker opens).
    const UsedModelSet& PickerPairs() const { return m_pickerPairs; }

    // Opening: the settings as the settings file has them and the protected scheme's name.
    void RestoreSettings(const SchemeSettings& settings) { m_state.m_settings = settings; }
    void SetSystemScheme(const std::string& name) { m_state.m_strSysScheme = name; }
    // Opening as the scene manager's picker: only pairs are shown, the flags are forced for the
    // picker's run (and never saved).
    void EnterPickerMode(QWidget* sceneManager, const UsedModelSet& pairs);

    // Clears and rebuilds the tree from the schemes kept; false (tree empty) when "只显示在用材质"
    // is on and the used pairs cannot be had.
    bool BuildSchemeTree();
    // Asks the host for the schemes again, then rebuilds the tree.
    void ReloadSchemes();

    // Runs a command of the menu bar or the context menu by its id; false for ids it does not
    // know (the toggles belong to the window's menu).
    bool RunCommand(int commandId);

    // The commands: true when the command ran (a label edit it opens ends in EndLabelEdit).
    bool AddScheme();
    bool RenameScheme();
    bool CopyScheme();
    bool DeleteScheme();
    bool AddModelType();
    bool RenameModelType();
    // With a scheme selected: every model type of the scheme.
    bool DeleteModelType();
    bool ChooseMaterial();
    bool EditMaterial();
    // "更新场景": from the menu bar the dirty flag is cleared whatever the host answers, from the
    // context menu only when it succeeds.
    bool UpdateSceneFromMenuBar();
    bool UpdateSceneFromContextMenu();
    // "查找使用的节点": the scene's nodes of the selected scheme or model type in the scene manager.
    bool FindUsingNodes();
    // "动态预览..." has no preview to show.
    bool DynamicPreview() { return true; }

    // The settings menu's toggles; the two that change what the tree shows rebuild it.
    void SetAutoReloadScene(bool on) { m_state.m_settings.m_bAutoReloadScene = on; }
    void SetDragToScene(bool on) { m_state.m_settings.m_bDragToScene = on; }
    void SetDragToSceneManager(bool on) { m_state.m_settings.m_bDragToSceneManager = on; }
    void SetFuzzyDrag(bool on) { m_state.m_settings.m_bFuzzyDrag = on; }
    void SetDisplayUsedInScene(bool on);
    void SetDisplayMaterialNames(bool on);

    // The window closes: with changes the scene has not had, asks whether to update it.
    void OfferSceneUpdate();
    // The schemes changed through the history: the scene is updated, or waits, as after a command.
    void NoteSchemesChanged() { SceneUpdateStep(); }

    // The proposed name for a new scheme, a copy of the selected scheme (while the scheme command
    // is Copy) or a new model type in the selected item's scheme; empty when none is free.
    std::string MakeUniqueName(SchemeItem selected, bool modelType) const;

    // The tree reports that editing item's label ended with text (empty when abandoned).
    void EndLabelEdit(SchemeItem item, const std::string& text);

    // A material dropped from the material manager onto item.
    bool ApplyDroppedMaterial(SchemeItem item, int materialId);
    // Picker mode, opening: adds modelType to scheme (or, without one, to the first scheme shown)
    // and selects it.
    void AddTypeForPicker(const std::string& modelType, const std::string& scheme);

    bool IsSchemeItem(SchemeItem item) const { return item && !m_tree.Parent(item); }
    // The model type an item stands for (a scheme item: the scheme).
    std::string BareName(SchemeItem item) const;
    SchemeItem FindScheme(const std::string& scheme) const;
    SchemeItem FindModelType(const std::string& scheme, const std::string& modelType) const;

private:
    // The changes the host takes while it lives become one step named text.
    class StepScope;
    // A model type's material by id or by name, as the host will keep it.
    SchemeBinding BindingOfId(int id) const;
    SchemeBinding BindingOfName(const std::string& material) const;

    bool SchemeCommand(SchemeEditOp op);
    bool ModelCommand(ModelEditOp kind, ModelChange change = ModelChange::Rename);
    // The host-changing steps: each change of a scheme or of a model type goes through one.
    bool ApplySchemeChange(const std::string& oldName, const std::string& newName, SchemeItem item,
                           SchemeEditOp op);
    bool ApplyModelChange(ModelEditOp op, const std::string& scheme, const std::string& oldType,
                          const std::string& newType, SchemeItem item);
    void SceneUpdateStep();
    // Asks the host which pairs the scene uses (its answer is not needed) and looks the pair up.
    bool IsInUse(const std::string& scheme, const std::string& modelType);
    // The first of the scheme item's model types in use, asking about each in turn.
    bool AnyInUse(SchemeItem scheme);
    bool DeleteAllModelTypes(SchemeItem scheme);
    bool DeleteModelTypesOf(SchemeItem item, const std::string& scheme);
    // Asks inUseQuestion (a model type of the scheme is in use) or question, then removes the
    // scheme's model types; the scheme's item found again after the question, or nullptr when
    // the answer was no or the host refused.
    SchemeItem ConfirmAndDeleteModelTypes(SchemeItem selected, const std::string& scheme,
                                          const char* inUseQuestion, const char* question);
    bool ChooseMaterialFor(const std::string& scheme, const std::string& modelType);
    bool EditMaterialOf(const std::string& scheme, const std::string& modelType);

    const HostHandle& m_host;
    SchemeManagerState m_state;
    ISchemeTree& m_tree;
    ISchemeManagerUi& m_ui;
    UsedModelSet m_pickerPairs;
    std::vector<SchemeEdit> m_edits;  // of the running command, in the order the host took them
};

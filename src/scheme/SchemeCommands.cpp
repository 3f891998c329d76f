/*
 * Runs the edits of material schemes and their model types: it builds the tree from the cached
 * schemes, carries out menu commands and sends the changes to the host. Adding, copying and
 * renaming only prepare a tree item and open its label editor; EndLabelEdit then settles the name
 * and makes the change. Scheme and model type changes go through ApplySchemeChange and
 * ApplyModelChange, which ask the host first and then update m_state.m_schemes and append to
 * m_edits. A StepScope must be open around those calls, because it turns the collected edits into
 * one history step. Questions and pickers can rebuild the tree while they are open, so items are
 * looked up again by name afterwards.
 */
#include "scheme/SchemeCommands.h"

#include "SchemeResources.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"
#include "material/MaterialRecordOps.h"
#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"
#include "platform/UniqueName.h"
#include "scheme/MaterialLookup.h"
#include "scheme/SchemeLabels.h"
#include "scheme/SchemeTreePlan.h"
#include "frame/ModuleUsage.h"

namespace {
const char* const kNoSchemeSelected = TR_NOOP("没有选中的方案!");
const char* const kNoModelSelected = TR_NOOP("没有选中的模型！");
const char* const kSchemeInUseModify = TR_NOOP("方案正在场景中使用，修改会造成场景显示改变，确认修改吗？");
const char* const kSchemeInUseDelete = TR_NOOP("方案正在场景中使用，删除会造成场景显示改变，确认删除吗？");
const char* const kModelInUseModify = TR_NOOP("模型正在场景中使用，修改会造成场景显示改变，确认修改吗？");
const char* const kModelInUseDelete = TR_NOOP("模型正在场景中使用，删除会造成场景显示改变，确认修改吗？");

// The text a name shows on screen, read back: what an unchanged label edit hands in for a name
// that holds bytes GBK cannot show.
std::string ScreenForm(const std::string& name) { return ToGbk(FromGbk(name)); }

// The id of the library's first material; -1 when the host has none or cannot give the library.
int FirstLibraryMaterialId(SceneHost* host)
{
    int id = -1;
    FirstMaterialId(host, id);
    return id;
}

// A change of a scheme as a whole.
SchemeEdit SchemeNameEdit(SchemeEditKind kind, const std::string& scheme,
                          const std::string& toScheme = std::string())
{
    SchemeEdit edit;
    edit.kind = kind;
    edit.scheme = scheme;
    edit.toScheme = toScheme;
    return edit;
}

// The step a label edit makes: what the command that opened the editor did.
std::string LabelEditStepText(bool isScheme, SchemeEditOp schemeOp, ModelEditOp modelOp,
                              const std::string& oldName, const std::string& newName)
{
    // A new or copied item is described by its final name alone, because the provisional name in
    // oldName never reached the host. Only a rename needs both names.
    if (!isScheme)
        return modelOp == ModelEditOp::Add ? SchemeStepText(SchemeStepName::AddType, newName)
                                           : SchemeStepText(SchemeStepName::RenameType, oldName, newName);
    switch (schemeOp) {
    case SchemeEditOp::Add: return SchemeStepText(SchemeStepName::AddScheme, newName);
    case SchemeEditOp::Copy: return SchemeStepText(SchemeStepName::CopyScheme, newName);
    default: return SchemeStepText(SchemeStepName::RenameScheme, oldName, newName);
    }
}
}  // namespace

SchemeCommands::SchemeCommands(const HostHandle& host, ISchemeTree& tree, ISchemeManagerUi& ui)
    : m_host(host), m_tree(tree), m_ui(ui)
{
}

// Collects the edits made during its lifetime into a single history step. Working in the
// destructor covers early returns too: if the host refuses the third of five deletions, the two
// that went through still become a step. Scopes must not be nested, since the inner one would
// clear what the outer one had collected.
class SchemeCommands::StepScope {
public:
    StepScope(SchemeCommands& commands, std::string text) : m_c(commands), m_text(std::move(text))
    {
        m_c.m_edits.clear();
    }
    ~StepScope()
    {
        // The list is moved out and m_edits emptied before the push, so the history step owns the
        // edits and the next command starts with none. A command that was declined or refused
        // before its first change leaves no edits and so adds no step.
        std::vector<SchemeEdit> edits = std::move(m_c.m_edits);
        m_c.m_edits.clear();
        if (!edits.empty()) History().Push(MakeSchemeStep(m_c.m_host.Get(), m_text, std::move(edits)));
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    SchemeCommands& m_c;
    std::string m_text;
};

// Pairs an id with its name in the cached library. An id without a record, such as -1, gives an
// empty binding rather than an id with no name.
SchemeBinding SchemeCommands::BindingOfId(int id) const
{
    const std::string material = MaterialNameOfId(m_state.m_materials, id);
    return material.empty() ? SchemeBinding{} : SchemeBinding{id, material};
}

// Goes from name to id and back through BindingOfId, so a name unknown to the library also ends as
// an empty binding. The index is built anew on each call, which costs a pass over the library;
// loops should build one index and use BindingOfId, as the scheme delete does.
SchemeBinding SchemeCommands::BindingOfName(const std::string& material) const
{
    return BindingOfId(MaterialNameIndex(m_state.m_materials).IdOfName(material));
}

// Sets the mode, the pairs to show and the display settings, but does not rebuild the tree; they
// take effect at the next BuildSchemeTree. With automatic scene reload off, changes only mark the
// scene dirty, and OfferSceneUpdate does not ask in picker mode.
void SchemeCommands::EnterPickerMode(QWidget* sceneManager, const UsedModelSet& pairs)
{
    m_state.m_bPickerMode = true;
    m_state.m_pSceneManager = sceneManager;
    m_pickerPairs = pairs;
    SchemeSettings& s = m_state.m_settings;
    s.m_bAutoReloadScene = false;
    s.m_bDragToScene = false;
    s.m_bDragToSceneManager = false;
    s.m_bFuzzyDrag = false;
    s.m_bDisplayUsedInScene = false;
    s.m_bDisplayMltName = true;
}

// The filter is applied only while the tree is being built, so switching it needs a rebuild. That
// invalidates items held by callers and moves the selection to the first scheme.
void SchemeCommands::SetDisplayUsedInScene(bool on)
{
    m_state.m_settings.m_bDisplayUsedInScene = on;
    BuildSchemeTree();
}

void SchemeCommands::SetDisplayMaterialNames(bool on)
{
    m_state.m_settings.m_bDisplayMltName = on;
    BuildSchemeTree();
}

// --- the tree ---

bool SchemeCommands::BuildSchemeTree()
{
    // The tree is emptied before the host is asked, so if the used models cannot be fetched it
    // stays empty and the result is false. The schemes come from m_state.m_schemes as they are;
    // ReloadSchemes is the way to fetch them anew first.
    m_tree.Clear();
    SceneHost* host = m_host.Get();
    if (m_state.m_settings.m_bDisplayUsedInScene) {
        if (!host || !host->GetUsedSchemeModels(&m_state.m_usedModels, 0)) return false;
    }
    // A library the host cannot give leaves every model type without a material id.
    if (!host || !host->GetMaterialLibrary(&m_state.m_materials, 0)) m_state.m_materials.clear();

    SchemeTreeFilter filter;
    // A null pointer switches that filter off. The pointers refer to members of this object, so
    // nothing is copied for the plan.
    filter.usedInScene = m_state.m_settings.m_bDisplayUsedInScene ? &m_state.m_usedModels : nullptr;
    filter.pickerPairs = m_state.m_bPickerMode ? &m_pickerPairs : nullptr;
    filter.showMaterialSuffix = m_state.m_settings.m_bDisplayMltName;
    filter.useCount = SceneUseCountOfModelType;
    m_tree.Populate(PlanSchemeTree(m_state.m_schemes, filter, MaterialNameIndex(m_state.m_materials)));
    const std::vector<SchemeItem> top = m_tree.TopLevelItems();
    if (!top.empty()) m_tree.Select(top.front());
    return true;
}

// Without a host the cached schemes stay as they were and the tree is still rebuilt from them.
void SchemeCommands::ReloadSchemes()
{
    if (SceneHost* host = m_host.Get()) host->GetMaterialSchemes(&m_state.m_schemes, 0);
    BuildSchemeTree();
}

// The name kept with the item, as opposed to its label, which may carry the material suffix.
// Lookups and host calls need this form. A null item gives an empty string.
std::string SchemeCommands::BareName(SchemeItem item) const { return item ? m_tree.Name(item) : std::string(); }

SchemeItem SchemeCommands::FindScheme(const std::string& scheme) const
{
    for (SchemeItem s : m_tree.TopLevelItems())
        if (m_tree.Name(s) == scheme) return s;
    return nullptr;
}

// Searches only what the tree shows, so a model type hidden by a filter is not found even though
// m_state.m_schemes holds it. Callers must be ready for nullptr.
SchemeItem SchemeCommands::FindModelType(const std::string& scheme, const std::string& modelType) const
{
    for (SchemeItem s : m_tree.TopLevelItems()) {
        if (m_tree.Name(s) != scheme) continue;
        for (SchemeItem m : m_tree.Children(s))
            if (m_tree.Name(m) == modelType) return m;
    }
    return nullptr;
}

// --- common steps ---

void SchemeCommands::SceneUpdateStep()
{
    // Runs after each accepted change. With automatic reload the scene is updated at once;
    // otherwise the dirty mark is set, and OfferSceneUpdate later uses it to decide whether to
    // ask.
    if (m_state.m_settings.m_bAutoReloadScene) {
        if (SceneHost* host = m_host.Get()) host->UpdateScene(0);
        m_state.m_bSceneDirty = false;
    } else {
        m_state.m_bSceneDirty = true;
    }
}

// Fetches the used pairs from the host on each call, so the answer follows the present scene and
// not the last tree build. Without a host it falls back on the pairs fetched last. The refreshed
// set is the same one BuildSchemeTree uses as its filter.
bool SchemeCommands::IsInUse(const std::string& scheme, const std::string& modelType)
{
    if (SceneHost* host = m_host.Get()) host->GetUsedSchemeModels(&m_state.m_usedModels, 0);
    return m_state.m_usedModels.count({scheme, modelType}) != 0;
}

// Each model type checked costs one host query, and the loop ends at the first one in use. A
// scheme without children counts as not in use.
bool SchemeCommands::AnyInUse(SchemeItem scheme)
{
    const std::string name = m_tree.Name(scheme);
    for (SchemeItem m : m_tree.Children(scheme))
        if (IsInUse(name, BareName(m))) return true;
    return false;
}

// Candidates are checked through m_state and not against the tree's items. A copy is named after
// its source, so copying a scheme called A tries names of the form A_n; this relies on
// m_nSchemeEditOp having been set before the call. Callers treat an empty result as failure.
std::string SchemeCommands::MakeUniqueName(SchemeItem selected, bool modelType) const
{
    if (modelType) {
        SchemeItem scheme = IsSchemeItem(selected) ? selected : m_tree.Parent(selected);
        const std::string schemeName = scheme ? m_tree.Name(scheme) : std::string();
        return FirstFreeName([](int n) { return "新建模型_" + FormatInt(n); },
                             [&](const std::string& c) { return m_state.ModelTypeExists(schemeName, c); });
    }
    auto taken = [&](const std::string& c) { return m_state.SchemeExists(c); };
    if (m_state.m_nSchemeEditOp == SchemeEditOp::Copy && selected) {
        const std::string source = m_tree.Name(selected);
        return FirstFreeName([&](int n) { return source + "_" + FormatInt(n); }, taken);
    }
    return FirstFreeName([](int n) { return "新建方案_" + FormatInt(n); }, taken);
}

// --- scheme commands ---

bool SchemeCommands::SchemeCommand(SchemeEditOp op)
{
    if (!m_host.Get()) return false;
    // Stored before anything else because MakeUniqueName reads it below and EndLabelEdit reads it
    // later, when this call has long returned, to tell an add or a copy from a rename.
    m_state.m_nSchemeEditOp = op;
    SchemeItem selected = m_tree.Selected();

    if (op == SchemeEditOp::Add) {
        const std::string name = MakeUniqueName(selected, false);
        if (name.empty()) return false;
        // The scheme exists only in the tree at this point. The host hears of it when EndLabelEdit
        // passes the final name to ApplySchemeChange.
        m_tree.StartLabelEdit(m_tree.AppendScheme(name));
        return true;
    }

    if (!IsSchemeItem(selected)) {
        m_ui.Inform(kNoSchemeSelected);
        return false;
    }
    const std::string scheme = m_tree.Name(selected);

    switch (op) {
    case SchemeEditOp::Rename: {
        if (scheme == m_state.m_strSysScheme) {
            m_ui.Inform(TR_NOOP("系统默认方案，不允许修改！"));
            return false;
        }
        if (AnyInUse(selected) && !m_ui.Confirm(kSchemeInUseModify, true)) return false;
        SchemeItem item = FindScheme(scheme);  // names, not items, outlive a question
        if (!item) return false;
        m_tree.StartLabelEdit(item);
        return true;
    }
    case SchemeEditOp::Copy: {
        const std::string name = MakeUniqueName(selected, false);
        if (name.empty()) return false;
        SchemeItem copy = m_tree.AppendScheme(name);
        // The children are copied in the tree with their labels, names and material ids. When the
        // label edit ends, ApplySchemeChange walks these copies to add the model types at the
        // host, so they must be in place before the editor opens.
        for (SchemeItem m : m_tree.Children(selected))
            m_tree.AppendModelType(copy, m_tree.Label(m), m_tree.Name(m), m_tree.Data(m));
        m_tree.Expand(copy);
        m_tree.StartLabelEdit(copy);
        return true;
    }
    case SchemeEditOp::Delete: {
        if (scheme == m_state.m_strSysScheme) {
            m_ui.Inform(TR_NOOP("系统默认方案，不允许删除！"));
            return false;
        }
        // Opened before the question so that the model type deletions and the deletion of the
        // scheme itself end up in one step. Declining leaves the edit list empty, and nothing is
        // recorded.
        StepScope step(*this, SchemeStepText(SchemeStepName::DeleteScheme, scheme));
        SchemeItem item = ConfirmAndDeleteModelTypes(selected, scheme, kSchemeInUseDelete,
                                                     TR_NOOP("删除方案将删除方案下的所有模型，确认删除吗？"));
        if (!item) return false;
        m_tree.DeleteItem(item);
        return ApplySchemeChange(scheme, std::string(), nullptr, SchemeEditOp::Delete);
    }
    case SchemeEditOp::Add: break;
    }
    return false;
}

// --- model type commands ---

bool SchemeCommands::ModelCommand(ModelEditOp kind, ModelChange change)
{
    if (!m_host.Get()) return false;
    m_state.m_nModelEditOp = kind;
    SchemeItem selected = m_tree.Selected();

    if (kind == ModelEditOp::Add) {
        if (!selected) {
            m_ui.Inform(TR_NOOP("没有选中的项，无法添加到某个方案中！"));
            return false;
        }
        SchemeItem scheme = IsSchemeItem(selected) ? selected : m_tree.Parent(selected);
        const std::string name = MakeUniqueName(selected, true);
        if (name.empty()) return false;
        // The label starts as the bare name, without a material suffix, so the editor offers only
        // the name. The 0 is a placeholder: EndLabelEdit replaces it with the id of the library's
        // first material before the host is told.
        SchemeItem item = m_tree.AppendModelType(scheme, name, name, 0);
        m_tree.Focus();
        m_tree.Expand(scheme);
        m_tree.StartLabelEdit(item);
        return true;
    }

    if (kind == ModelEditOp::Delete) {
        if (!selected) {
            m_ui.Inform(TR_NOOP("没有选中的项！"));
            return false;
        }
        // A selected scheme means that its model types are to be deleted while the scheme stays.
        if (IsSchemeItem(selected)) return DeleteAllModelTypes(selected);
        const std::string scheme = m_tree.Name(m_tree.Parent(selected));
        const std::string modelType = BareName(selected);
        if (IsInUse(scheme, modelType) && !m_ui.Confirm(kModelInUseDelete, true)) return false;
        SchemeItem item = FindModelType(scheme, modelType);
        // The scope starts after the question and closes on return. ApplyModelChange reads the
        // material id from the item for the history, so the item may be deleted from the tree only
        // after that call.
        StepScope step(*this, SchemeStepText(SchemeStepName::DeleteType, modelType));
        if (!item || !ApplyModelChange(ModelEditOp::Delete, scheme, modelType, std::string(), item)) return false;
        m_tree.DeleteItem(item);
        return true;
    }

    // Change: rename, choose material, edit material.
    if (!selected || IsSchemeItem(selected)) {
        m_ui.Inform(kNoModelSelected);
        return false;
    }
    const std::string scheme = m_tree.Name(m_tree.Parent(selected));
    const std::string modelType = BareName(selected);
    if (IsInUse(scheme, modelType) && !m_ui.Confirm(kModelInUseModify, true)) return false;
    SchemeItem item = FindModelType(scheme, modelType);
    if (!item) return false;
    m_tree.Focus();
    m_tree.Expand(m_tree.Parent(item));
    switch (change) {
    case ModelChange::Rename:
        // The suffix is taken off the label first, otherwise it would stand in the editor and
        // become part of the typed name. EndLabelEdit or ApplyModelChange puts it back.
        if (m_state.m_settings.m_bDisplayMltName) m_tree.SetLabel(item, modelType);
        m_tree.StartLabelEdit(item);
        return true;
    case ModelChange::ChooseMaterial: return ChooseMaterialFor(scheme, modelType);
    case ModelChange::EditMaterial: return EditMaterialOf(scheme, modelType);
    }
    return false;
}

// Asks for a material and binds it to the model type. A pick of -1, or of the material already
// bound, returns false without a host call or a history step.
bool SchemeCommands::ChooseMaterialFor(const std::string& scheme, const std::string& modelType)
{
    SchemeItem item = FindModelType(scheme, modelType);
    if (!item) return false;
    m_state.m_nPreselectId = m_tree.Data(item);
    const int picked = m_ui.PickMaterial();
    item = FindModelType(scheme, modelType);  // the picker ran a nested loop
    if (!item || picked == -1 || picked == m_tree.Data(item)) return false;
    StepScope step(*this, SchemeStepText(SchemeStepName::SetMaterial, modelType,
                                         MaterialNameOfId(m_state.m_materials, picked)));
    // The new id must be on the item before the call, because ApplyModelChange takes the material
    // from there. Passing the same name as old and new type tells it that only the material
    // changes.
    m_tree.SetData(item, picked);
    return ApplyModelChange(ModelEditOp::Change, scheme, modelType, modelType, item);
}

// Opens the editor on the bound material and, if the record comes back different, tells the other
// windows, fetches the schemes again and updates the scene. The binding itself keeps its id; what
// may change is the material's name, which schemes use to refer to it.
bool SchemeCommands::EditMaterialOf(const std::string& scheme, const std::string& modelType)
{
    SchemeItem item = FindModelType(scheme, modelType);
    if (!item) return false;
    const int id = m_tree.Data(item);
    if (id == -1) {
        // Nothing is bound to edit; an editor opened on no material would announce a material
        // name the model type does not have.
        m_ui.Inform(TR_NOOP("没有材质，无法进行设置"));
        return false;
    }
    // Taken before the editor opens, since comparing it with the returned record is what decides
    // whether anything changed.
    MaterialRecord before;
    FindMaterialById(m_host.Get(), id, &before);
    const MaterialRecord edited = m_ui.EditMaterial(id);
    if (edited == before) return false;

    UsageModelTypeAssigned(scheme, modelType, modelType, edited.m_strName);
    m_ui.NotifyTypeMaterialChanged(MaterialAssignment{scheme, modelType, modelType, edited.m_strName});
    m_ui.ReloadOtherSchemeManager();
    m_ui.ReloadMaterialList();
    if (SceneHost* host = m_host.Get()) host->GetMaterialSchemes(&m_state.m_schemes, 0);
    SceneUpdateStep();
    // Other model types may use the same material, so labels are matched by id across the whole
    // tree. If id 7 is renamed and three model types hold 7, three labels get the new suffix. An
    // edit that keeps the name needs no relabelling.
    if (edited.m_strName != before.m_strName && m_state.m_settings.m_bDisplayMltName) {
        for (SchemeItem s : m_tree.TopLevelItems())
            for (SchemeItem m : m_tree.Children(s))
                if (m_tree.Data(m) == id) m_tree.SetLabel(m, BareName(m) + MaterialSuffix(edited.m_strName));
    }
    return true;
}

// With a scheme selected, "删除模型材质类型" empties the scheme: it asks first, then removes its
// model types one by one as the scheme delete does, and keeps the scheme.
bool SchemeCommands::DeleteAllModelTypes(SchemeItem selected)
{
    const std::string scheme = m_tree.Name(selected);
    if (m_tree.Children(selected).empty()) {
        m_ui.Inform(kNoModelSelected);
        return false;
    }
    StepScope step(*this, SchemeStepText(SchemeStepName::DeleteAllTypes, scheme));
    return ConfirmAndDeleteModelTypes(selected, scheme, kModelInUseDelete,
                                      TR_NOOP("删除方案下的所有模型材质类型，确认删除吗？")) != nullptr;
}

// Asks one question only: the in-use warning if a shown model type is used in the scene, else the
// plain one. Returns the scheme's item as found after the question, or nullptr if the user
// declined, the scheme is gone from the tree or the host refused a deletion. The caller must have
// a StepScope open.
SchemeItem SchemeCommands::ConfirmAndDeleteModelTypes(SchemeItem selected, const std::string& scheme,
                                                      const char* inUseQuestion, const char* question)
{
    const bool confirmed = AnyInUse(selected) ? m_ui.Confirm(inUseQuestion, true) : m_ui.Confirm(question, false);
    if (!confirmed) return nullptr;
    SchemeItem item = FindScheme(scheme);  // the question's loop may have rebuilt the tree
    if (!item || !DeleteModelTypesOf(item, scheme)) return nullptr;
    return item;
}

// Removes the model types of a scheme one by one through the host, stopping at the first refusal.
bool SchemeCommands::DeleteModelTypesOf(SchemeItem item, const std::string& scheme)
{
    for (SchemeItem m : m_tree.Children(item)) {
        // The item goes only after the host has accepted, so after a refusal the remaining model
        // types are still shown. Those removed earlier stay removed.
        if (!ApplyModelChange(ModelEditOp::Delete, scheme, BareName(m), std::string(), m)) return false;
        m_tree.DeleteItem(m);
    }
    return true;
}

// Menu bar and context menu have their own ids for the same command, and most pairs share a
// handler. The scene update is the exception, with one handler for each menu. An unknown id
// returns false.
bool SchemeCommands::RunCommand(int id)
{
    switch (id) {
    case ID_SCHEME_ADD:
    case ID_SCHEMECTX_ADD: return AddScheme();
    case ID_SCHEME_RENAME:
    case ID_SCHEMECTX_RENAME: return RenameScheme();
    case ID_SCHEME_COPY:
    case ID_SCHEMECTX_COPY: return CopyScheme();
    case ID_SCHEME_DELETE:
    case ID_SCHEMECTX_DELETE: return DeleteScheme();
    case ID_SCHEME_MODEL_RENAME:
    case ID_SCHEMECTX_MODEL_RENAME: return RenameModelType();
    case ID_SCHEME_MODEL_ADD:
    case ID_SCHEMECTX_MODEL_ADD: return AddModelType();
    case ID_SCHEME_MODEL_DELETE:
    case ID_SCHEMECTX_MODEL_DELETE: return DeleteModelType();
    case ID_SCHEME_MODEL_MATERIAL:
    case ID_SCHEMECTX_MODEL_MATERIAL: return ChooseMaterial();
    case ID_SCHEME_MODEL_EDIT_MATERIAL:
    case ID_SCHEMECTX_MODEL_EDIT_MATERIAL: return EditMaterial();
    case ID_SCHEME_UPDATE_SCENE: return UpdateSceneFromMenuBar();
    case ID_SCHEMECTX_UPDATE_SCENE: return UpdateSceneFromContextMenu();
    case ID_SCHEME_DYNAMIC_PREVIEW: return DynamicPreview();
    case ID_SCHEMECTX_FIND_USING: return FindUsingNodes();
    default: return false;
    }
}

bool SchemeCommands::AddScheme() { return SchemeCommand(SchemeEditOp::Add); }
bool SchemeCommands::RenameScheme() { return SchemeCommand(SchemeEditOp::Rename); }
bool SchemeCommands::CopyScheme() { return SchemeCommand(SchemeEditOp::Copy); }
bool SchemeCommands::DeleteScheme() { return SchemeCommand(SchemeEditOp::Delete); }
bool SchemeCommands::AddModelType() { return ModelCommand(ModelEditOp::Add); }
bool SchemeCommands::RenameModelType() { return ModelCommand(ModelEditOp::Change, ModelChange::Rename); }
bool SchemeCommands::DeleteModelType() { return ModelCommand(ModelEditOp::Delete); }
bool SchemeCommands::ChooseMaterial() { return ModelCommand(ModelEditOp::Change, ModelChange::ChooseMaterial); }
bool SchemeCommands::EditMaterial() { return ModelCommand(ModelEditOp::Change, ModelChange::EditMaterial); }

// The key for a scheme leaves the model type empty; for a model type, the scheme name comes from
// the parent item.
bool SchemeCommands::FindUsingNodes()
{
    const SchemeItem item = m_tree.Selected();
    if (!item) return false;
    if (IsSchemeItem(item)) m_ui.ShowWhereUsed(UsageKey{UsageKind::Scheme, m_tree.Name(item), {}});
    else m_ui.ShowWhereUsed(UsageKey{UsageKind::ModelType, m_tree.Name(m_tree.Parent(item)), m_tree.Name(item)});
    return true;
}

bool SchemeCommands::UpdateSceneFromMenuBar()
{
    SceneHost* host = m_host.Get();
    if (!host) return false;
    host->UpdateScene(0);
    m_state.m_bSceneDirty = false;
    return true;
}

bool SchemeCommands::UpdateSceneFromContextMenu()
{
    SceneHost* host = m_host.Get();
    if (!host) return false;
    // If the host refuses the update, the dirty mark stays set, so OfferSceneUpdate can still ask
    // about it.
    if (!host->UpdateScene(0)) return false;
    m_state.m_bSceneDirty = false;
    return true;
}

void SchemeCommands::OfferSceneUpdate()
{
    // The order matters: the question is reached only outside picker mode and with changes
    // pending. Answering no keeps the dirty mark.
    if (m_state.m_bPickerMode || !m_state.m_bSceneDirty ||
        !m_ui.Confirm(TR_NOOP("配材已经更改，是否更新场景？"), false))
        return;
    if (SceneHost* host = m_host.Get()) {
        host->UpdateScene(0);
        m_state.m_bSceneDirty = false;
    } else {
        m_ui.Inform(TR_NOOP("更新失败!"));
    }
}

// --- the end of a label edit ---

void SchemeCommands::EndLabelEdit(SchemeItem item, const std::string& typed)
{
    if (!item) {
        m_tree.DisallowLabelEdit();
        return;
    }
    // The item is a scheme if it has no parent. What the edit means, whether add, copy or rename,
    // comes from the operation the command stored in m_state.
    m_tree.Select(item);
    SchemeItem parent = m_tree.Parent(item);
    const bool isScheme = !parent;
    const std::string parentName = parent ? m_tree.Name(parent) : std::string();
    const std::string oldName = m_tree.Name(item);
    if (!m_host.Get()) {
        m_tree.DisallowLabelEdit();
        return;
    }

    std::string text = typed;
    // Empty input counts as unchanged. Comparing with the screen form and then taking oldName
    // keeps the original bytes of a name that cannot be shown exactly.
    if (text.empty() || text == ScreenForm(oldName)) text = oldName;

    if (isScheme) {
        // In a rename the item's own name is already registered, so keeping it is no clash. An
        // added or copied scheme is not registered yet, so there a match is a real duplicate.
        // Example: renaming A to an existing B shows the message and sets text back to A;
        // ApplySchemeChange then sees equal names, returns at once, and no step is recorded.
        const bool keepOwn = m_state.m_nSchemeEditOp == SchemeEditOp::Rename && text == oldName;
        if (m_state.SchemeExists(text) && !keepOwn) {
            m_ui.Inform(TR_NOOP("方案名称不可以重命名"));
            text = oldName;
        }
    } else {
        const bool keepOwn = m_state.m_nModelEditOp == ModelEditOp::Change && text == oldName;
        if (m_state.ModelTypeExists(parentName, text) && !keepOwn) {
            m_ui.Inform(TR_NOOP("命名出错，模型名称已经存在"));
            text = oldName;
        }
    }

    // Handled apart because ApplyModelChange reads equal names as a change of material: it would
    // call the host and record a step for an edit that changed nothing.
    if (!isScheme && m_state.m_nModelEditOp == ModelEditOp::Change && text == oldName) {
        // Nothing changed: the label gets its suffix back.
        std::string label = text;
        if (m_state.m_settings.m_bDisplayMltName)
            label += MaterialSuffix(MaterialNameOfId(m_state.m_materials, m_tree.Data(item)));
        m_tree.SetLabel(item, label);
    } else {
        // The step text is composed here, from the stored operations, before they are reset at the
        // end of this block.
        StepScope step(
            *this, LabelEditStepText(isScheme, m_state.m_nSchemeEditOp, m_state.m_nModelEditOp, oldName, text));
        m_tree.SetLabel(item, text);
        m_tree.SetName(item, text);
        if (isScheme) {
            ApplySchemeChange(oldName, text, item, m_state.m_nSchemeEditOp);
        } else if (m_state.m_nModelEditOp == ModelEditOp::Add) {
            // Must come before ApplyModelChange, which reads the id from the item. With no library
            // material the id is -1.
            m_tree.SetData(item, FirstLibraryMaterialId(m_host.Get()));
            ApplyModelChange(ModelEditOp::Add, parentName, oldName, text, item);
        } else {
            ApplyModelChange(ModelEditOp::Change, parentName, oldName, text, item);
        }
        // Back to the rename operations, so the next label edit counts as a rename unless a
        // command stores something else first.
        m_state.m_nModelEditOp = ModelEditOp::Change;
        m_state.m_nSchemeEditOp = SchemeEditOp::Rename;
    }
    m_tree.DisallowLabelEdit();
}

// --- changes sent to the host ---

bool SchemeCommands::ApplySchemeChange(const std::string& oldName, const std::string& newName, SchemeItem item,
                                       SchemeEditOp op)
{
    // In each case below the host is asked first, and a refusal returns before m_edits or the
    // cached schemes are touched.
    if (op == SchemeEditOp::Rename && newName == oldName) return true;
    SceneHost* host = m_host.Get();
    if (!host) return false;
    switch (op) {
    case SchemeEditOp::Add:
        if (!host->AddScheme(newName, 0)) return false;
        m_edits.push_back(SchemeNameEdit(SchemeEditKind::AddScheme, newName));
        m_state.m_schemes.emplace(newName, SchemeEntry{});
        break;
    case SchemeEditOp::Rename: {
        if (!host->RenameScheme(oldName, newName, 0)) return false;
        m_edits.push_back(SchemeNameEdit(SchemeEditKind::RenameScheme, oldName, newName));
        auto it = m_state.m_schemes.find(oldName);
        if (it == m_state.m_schemes.end()) return false;
        // A map key cannot be altered in place, so the entry is moved out, erased under the old
        // name and stored under the new one. Its model types travel with it.
        SchemeEntry entry = std::move(it->second);
        entry.m_strText = newName;
        m_state.m_schemes.erase(it);
        m_state.m_schemes[newName] = std::move(entry);
        break;
    }
    case SchemeEditOp::Copy:
        if (!host->AddScheme(newName, 0)) return false;
        m_edits.push_back(SchemeNameEdit(SchemeEditKind::AddScheme, newName));
        m_state.m_schemes.emplace(newName, SchemeEntry{});
        // The host call above made an empty scheme, so each copied child is added on its own. The
        // cached entry must already exist, because ApplyModelChange looks the scheme up there.
        // Copying a scheme with three model types thus gives four edits in one step: one AddScheme
        // and three AddType.
        if (item)
            for (SchemeItem m : m_tree.Children(item))
                ApplyModelChange(ModelEditOp::Add, newName, std::string(), BareName(m), m);
        break;
    case SchemeEditOp::Delete: {
        if (!host->DeleteScheme(oldName, 0)) return false;
        // The model types the tree did not show went with the scheme.
        SchemeEdit edit = SchemeNameEdit(SchemeEditKind::DeleteScheme, oldName);
        auto it = m_state.m_schemes.find(oldName);
        const MaterialNameIndex index(m_state.m_materials);
        // Model types deleted one by one beforehand are already gone from the cache and have their
        // own edits; what remains here was hidden by a filter. With five model types of which
        // three were shown, there are three DeleteType edits and this edit holds the other two.
        // The entry has to be read before it is erased.
        if (it != m_state.m_schemes.end())
            for (const auto& [type, material] : it->second.m_modelMaterials)
                edit.types[type] = BindingOfId(index.IdOfName(material));
        m_edits.push_back(std::move(edit));
        m_state.m_schemes.erase(oldName);
        break;
    }
    }
    SceneUpdateStep();
    return true;
}

// Makes one model type change: host call, edit for the history, cached schemes, label, then
// messages to the other windows and the scene update. The material comes from the item's data, so
// callers set it beforehand and keep the item alive until the call returns. With Change, equal
// names mean a new material and different names mean a rename. False means the cached schemes are
// unchanged.
bool SchemeCommands::ApplyModelChange(ModelEditOp op, const std::string& scheme, const std::string& oldType,
                                      const std::string& newType, SchemeItem item)
{
    SceneHost* host = m_host.Get();
    if (!host) return false;
    auto entry = m_state.m_schemes.find(scheme);
    if (entry == m_state.m_schemes.end()) return false;
    std::map<std::string, std::string>& models = entry->second.m_modelMaterials;
    // Also protects the lookup models[oldType] further down, which would otherwise insert an empty
    // entry for an unknown model type.
    if (op != ModelEditOp::Add && !models.count(oldType)) return false;

    const int id = item ? m_tree.Data(item) : -1;
    SchemeEdit edit;
    edit.scheme = scheme;
    switch (op) {
    case ModelEditOp::Add:
        if (!host->AddSchemeModel(scheme, newType, id, 0)) return false;
        edit.kind = SchemeEditKind::AddType;
        edit.type = newType;
        edit.after = BindingOfId(id);
        break;
    case ModelEditOp::Change:
        if (newType == oldType) {
            if (!host->SetSchemeModelMaterial(scheme, oldType, id, 0)) return false;
            edit.kind = SchemeEditKind::SetMaterial;
            edit.type = oldType;
            // The item already carries the new id at this point, so the previous material can only
            // come from the cache, where it is kept by name.
            edit.before = BindingOfName(models[oldType]);
            edit.after = BindingOfId(id);
        } else {
            // A rename is sent as a delete followed by an add with the same material id, which is
            // why before and after are the same binding in the edit.
            if (!host->DeleteSchemeModel(scheme, oldType, 0)) return false;
            if (!host->AddSchemeModel(scheme, newType, id, 0)) {
                // The host took the old model type away but refused the new one: give the old
                // one back so the refusal loses nothing.
                host->AddSchemeModel(scheme, oldType, id, 0);
                return false;
            }
            edit.kind = SchemeEditKind::RenameType;
            edit.type = oldType;
            edit.toType = newType;
            edit.before = edit.after = BindingOfId(id);
        }
        break;
    case ModelEditOp::Delete:
        if (!host->DeleteSchemeModel(scheme, oldType, 0)) return false;
        edit.kind = SchemeEditKind::DeleteType;
        edit.type = oldType;
        edit.before = BindingOfId(id);
        break;
    }
    m_edits.push_back(std::move(edit));

    const std::string material =
        op == ModelEditOp::Delete ? std::string() : MaterialNameOfId(m_state.m_materials, id);
    switch (op) {
    case ModelEditOp::Add: models[newType] = material; break;
    case ModelEditOp::Change:
        // Serves both kinds of change: for a rename the old key disappears, and for a new material
        // the same key is erased and written again with the new name.
        models.erase(oldType);
        models[newType] = material;
        break;
    case ModelEditOp::Delete: models.erase(oldType); break;
    }

    if (op == ModelEditOp::Add && m_state.m_settings.m_bDisplayMltName && item)
        m_tree.SetLabel(item, ModelTypeLabel(newType, material, true));

    MaterialAssignment change;
    change.scheme = scheme;
    switch (op) {
    // Empty names carry the meaning here: no fromType is an addition, no toType a removal, and two
    // equal names a change of material.
    case ModelEditOp::Add: change = {scheme, std::string(), newType, material}; break;
    case ModelEditOp::Change: change = {scheme, oldType, newType, material}; break;
    case ModelEditOp::Delete: change = {scheme, oldType, std::string(), std::string()}; break;
    }
    UsageModelTypeAssigned(change.scheme, change.fromType, change.toType, change.material);
    m_ui.NotifyTypeMaterialChanged(change);
    m_ui.ReloadOtherSchemeManager();

    if (op == ModelEditOp::Change && m_state.m_settings.m_bDisplayMltName && item)
        m_tree.SetLabel(item, ModelTypeLabel(newType, material, true));

    SceneUpdateStep();
    return true;
}

// False is returned only when there is no host or the target is not a model type. A drop that
// changes nothing, or that the user declines, still returns true.
bool SchemeCommands::ApplyDroppedMaterial(SchemeItem item, int materialId)
{
    if (!m_host.Get()) return false;
    if (!item || IsSchemeItem(item)) {
        m_ui.Inform(kNoModelSelected);
        return false;
    }
    if (materialId == -1 || materialId == m_tree.Data(item)) {
        m_ui.Inform(TR_NOOP("节点已经应用了此材质！"));
        return true;
    }
    const std::string scheme = m_tree.Name(m_tree.Parent(item));
    const std::string modelType = BareName(item);
    if (IsInUse(scheme, modelType) && !m_ui.Confirm(kModelInUseModify, true)) return true;
    item = FindModelType(scheme, modelType);
    if (!item) return true;
    StepScope step(*this, SchemeStepText(SchemeStepName::SetMaterial, modelType,
                                         MaterialNameOfId(m_state.m_materials, materialId)));
    m_tree.SetData(item, materialId);
    ApplyModelChange(ModelEditOp::Change, scheme, modelType, modelType, item);
    return true;
}

// Adds a model type on behalf of the scene manager, with the library's first material and without
// a label edit. An empty scheme name means the first scheme in the tree; a name the cached state
// does not know is ignored.
void SchemeCommands::AddTypeForPicker(const std::string& modelType, const std::string& scheme)
{
    if (modelType.empty()) return;
    std::string target = scheme;
    if (target.empty()) {
        const std::vector<SchemeItem> top = m_tree.TopLevelItems();
        if (top.empty()) return;
        target = m_tree.Name(top.front());
    }
    if (!m_state.SchemeExists(target)) return;
    if (m_state.ModelTypeExists(target, modelType)) {
        // Known already (the scene manager's copy was older): show it rather than add it twice.
        if (SchemeItem known = FindModelType(target, modelType)) m_tree.Select(known);
        return;
    }
    const int id = FirstLibraryMaterialId(m_host.Get());
    StepScope step(*this, SchemeStepText(SchemeStepName::AddType, modelType));
    SchemeItem schemeItem = FindScheme(target);
    // The scheme is known but may be missing from the tree, because picker mode shows only what
    // the pairs allow. It then gets an item here so that the new model type has a parent.
    if (!schemeItem) schemeItem = m_tree.AppendScheme(target);
    SchemeItem item = m_tree.AppendModelType(schemeItem, modelType, modelType, id);
    m_tree.Expand(schemeItem);
    ApplyModelChange(ModelEditOp::Add, target, modelType, modelType, item);
    // Without this entry the picker filter would drop the new model type at the next rebuild of
    // the tree.
    m_pickerPairs.insert({target, modelType});
    m_tree.Select(item);
}

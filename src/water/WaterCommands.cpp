/*
 * Runs the water manager's commands. RunCommand maps a menu id to a method and shows a failure
 * text only when that method returns false. A command reads a tree item, turns its label into a
 * style or model name, passes its guards, asks the user through m_ui and then edits through
 * m_model. An edit that comes back as Done is pushed to the history before the tree is rebuilt.
 * The in-place rename is spread over RenameStyle, EndLabelEdit and ReopenLabelEdit, which share
 * m_bRenameArmed.
 */
#include "water/WaterCommands.h"

#include "WaterResources.h"
#include "frame/ModuleState.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitTranslation.h"
#include "water/WaterSteps.h"
#include "water/WaterTreeLabels.h"

namespace {
const char* const kNoItemSelected = TR_NOOP("没有选中的项");
const char* const kNoStyleSelected = TR_NOOP("没有选中任何水域风格！");
const char* const kNoModelSelected = TR_NOOP("没有选中任何水域模型！");
const char* const kRenameError = TR_NOOP("水域风格重命名出错！");

// One command under its two ids, with a text for each menu; the two texts differ for modify and
// live adjust.
struct CommandFailure {
    int menuId, contextId;
    const char* fromMenuBar;
    const char* fromContextMenu;
};
// Clearing the boxes and finding the using nodes have no row, because their methods return true on
// each path. Update scene has no context menu entry, so that half of its row is 0 and null.
const CommandFailure kFailures[] = {
    {ID_WATER_ADD, ID_WATER_CTX_ADD, TR_NOOP("添加水域风格失败"), TR_NOOP("添加水域风格失败")},
    {ID_WATER_RENAME, ID_WATER_CTX_RENAME, TR_NOOP("修改水域风格名称失败"), TR_NOOP("修改水域风格名称失败")},
    {ID_WATER_MODIFY, ID_WATER_CTX_MODIFY, TR_NOOP("修改水域风格参数失败!"), TR_NOOP("修改风格参数失败")},
    {ID_WATER_ADJUST_LIVE, ID_WATER_CTX_ADJUST_LIVE, TR_NOOP("动态调整水域风格参数失败!"),
     TR_NOOP("动态调整风格参数失败")},
    {ID_WATER_COPY, ID_WATER_CTX_COPY, TR_NOOP("复制水域风格失败"), TR_NOOP("复制水域风格失败")},
    {ID_WATER_DELETE, ID_WATER_CTX_DELETE, TR_NOOP("删除水域风格失败"), TR_NOOP("删除水域风格失败")},
    {ID_WATER_CHANGE_STYLE, ID_WATER_CTX_CHANGE_STYLE, TR_NOOP("更换水域风格失败"), TR_NOOP("更换水域风格失败")},
    {ID_WATER_LOCATE, ID_WATER_CTX_LOCATE, TR_NOOP("居中定位失败"), TR_NOOP("居中定位失败")},
    {ID_WATER_UPDATE_SCENE, 0, TR_NOOP("更新场景失败"), nullptr},
};

// An id is compared only with the column of the menu it came from, so fromContextMenu must match
// the id. Otherwise the result is null and RunCommand shows no text.
const char* FailureText(int id, bool fromContextMenu)
{
    for (const CommandFailure& f : kFailures) {
        if (!fromContextMenu && f.menuId == id) return f.fromMenuBar;
        if (fromContextMenu && f.contextId == id) return f.fromContextMenu;
    }
    return nullptr;
}
}  // namespace

// Keeps references only, so the host handle, model, tree and ui must outlive this object.
WaterCommands::WaterCommands(const HostHandle& host, WaterAreaModel& model, IWaterTree& tree, IWaterManagerUi& ui)
    : m_host(host), m_model(model), m_tree(tree), m_ui(ui)
{
}

// The result says whether the id was known, not whether the command worked: a command that fails
// still gives true here, after its message.
bool WaterCommands::RunCommand(int id, bool fromContextMenu)
{
    bool done = true;
    switch (id) {
    case ID_WATER_ADD:
    case ID_WATER_CTX_ADD: done = AddStyle(); break;
    case ID_WATER_RENAME:
    case ID_WATER_CTX_RENAME: done = RenameStyle(); break;
    case ID_WATER_MODIFY:
    case ID_WATER_CTX_MODIFY: done = ModifyParameters(false); break;
    case ID_WATER_ADJUST_LIVE:
    case ID_WATER_CTX_ADJUST_LIVE: done = ModifyParameters(true); break;
    case ID_WATER_COPY:
    case ID_WATER_CTX_COPY: done = CopyStyle(); break;
    case ID_WATER_DELETE:
    case ID_WATER_CTX_DELETE: done = DeleteStyle(); break;
    case ID_WATER_CHANGE_STYLE:
    case ID_WATER_CTX_CHANGE_STYLE: done = ChangeStyle(); break;
    case ID_WATER_LOCATE:
    case ID_WATER_CTX_LOCATE: done = Locate(); break;
    case ID_WATER_UPDATE_SCENE: done = UpdateScene(); break;
    case ID_WATER_CLEAR_BOXES: done = ClearBoundingBoxes(); break;
    case ID_WATER_CTX_FIND_USING: done = FindUsingNodes(); break;
    default: return false;
    }
    if (!done)
        if (const char* text = FailureText(id, fromContextMenu)) m_ui.Inform(text);
    return true;
}

// A selection that is not a style item ends it without a message, unlike the commands that go
// through SelectedOfKind.
bool WaterCommands::FindUsingNodes()
{
    std::string style;
    if (!StyleNameFromItem(m_tree.Selected(), &style)) return true;
    m_ui.ShowWhereUsed(UsageKey{UsageKind::WaterStyle, style, {}});
    return true;
}

// With orModel the caller may get either kind back, so it has to ask for the kind again or go
// through StyleOfItem.
WaterItem WaterCommands::SelectedOfKind(int kind, bool orModel)
{
    WaterItem item = m_tree.Selected();
    if (!item) {
        m_ui.Inform(kNoItemSelected);
        return nullptr;
    }
    const int actual = m_tree.Kind(item);
    if (actual == kind || (orModel && actual == ModelItem)) return item;
    // The message follows what the command wanted, not what was selected: rename on a root item
    // says that no style is selected.
    m_ui.Inform(kind == ModelItem ? kNoModelSelected : kNoStyleSelected);
    return nullptr;
}

// True means the caller must stop, and the user has already been told why. Another style than the
// one being adjusted is not held up.
bool WaterCommands::RefusedWhileLive(const std::string& style, const char* text)
{
    std::string live;
    if (!m_ui.LiveStyle(&live) || live != style) return false;
    m_ui.Inform(text);
    m_ui.BringLiveWindowToFront();
    return true;
}

// copy does not change the edit; it is only handed to the history step, which picks its text by
// it.
bool WaterCommands::AddFromDialog(const std::string& title, const std::string& preset, bool copy)
{
    const WaterNameAnswer answer = m_ui.AskName({WaterNameMode::Add, title, preset});
    if (answer.result == IDCANCEL) return true;
    // Any result besides OK and cancel counts as a failure, so RunCommand shows the menu's text.
    if (answer.result != IDOK) return false;
    // A refused check counts as done: the dialog has already refused empty and duplicate names.
    const WaterEditResult result = m_model.AddStyle(answer.name, answer.source);
    if (result == WaterEditResult::NotTaken) return false;
    // Only Done has changed the host, so only Done gives something to undo. After a refused check
    // the tree is still rebuilt.
    if (result == WaterEditResult::Done)
        History().Push(MakeAddWaterStyleStep(m_host.Get(), answer.name, answer.source, copy));
    m_ui.RebuildTree();
    return true;
}

// The preset comes from the item under the pointer, not from the selection: a style item offers
// its own name, a model item the style it has now, and anything else leaves the preset empty.
bool WaterCommands::AddStyle()
{
    std::string preset;
    WaterItem item = m_tree.UnderPointer();
    if (m_tree.Kind(item) == StyleItem) {
        StyleNameFromItem(item, &preset);
    } else if (m_tree.Kind(item) == ModelItem) {
        std::string model, style;
        if (ModelNameFromItem(item, &model) && m_model.GetModelStyleName(model, &style)) preset = style;
    }
    return AddFromDialog(TR_NOOP("添加水域风格"), preset, false);
}

bool WaterCommands::SelectedStyleName(std::string* name)
{
    WaterItem item = SelectedOfKind(StyleItem);
    return item && StyleNameFromItem(item, name);
}

// The selected style is only the dialog's preset; what gets copied is the source in the dialog's
// answer.
bool WaterCommands::CopyStyle()
{
    std::string source;
    if (!SelectedStyleName(&source)) return true;
    return AddFromDialog(TR_NOOP("复制水域风格"), source, true);
}

bool WaterCommands::DeleteStyle()
{
    std::string name;
    if (!SelectedStyleName(&name)) return true;
    // Anything but Ordinary stops here, so a name missing from the list goes no further either.
    if (m_model.StyleKind(name) != WaterStyleKind::Ordinary)
        return m_ui.Inform(TR_NOOP("水域风格为系统默认风格，无法删除！")), true;
    // Without a list to fill, the call just counts. One model is enough to refuse; 0 lets the
    // delete go on.
    if (m_model.CollectStyleModels(name, nullptr) >= 1)
        return m_ui.Inform(TR_NOOP("水域风格关联了水域模型，无法删除！")), true;
    if (RefusedWhileLive(name, TR_NOOP("正在动态调整此水域风格，无法删除!"))) return true;
    // The values to bring back on undo, as the host has them now (the lists may be older than
    // the last parameter edit).
    WaterStyle deleted;
    std::vector<WaterStyle> current;
    SceneHost* host = m_host.Get();
    // Has to run before the delete, while the host still has the style. Without a host, or when
    // GetWaterStyles fails, the lists held by m_model serve instead.
    WaterAreaModel::FindStyle(name, &deleted, host && host->GetWaterStyles(&current) ? current : m_model.Styles());
    const WaterEditResult result = m_model.DeleteStyle(name);
    if (result == WaterEditResult::NotTaken) return false;
    if (result == WaterEditResult::Done) History().Push(MakeDeleteWaterStyleStep(m_host.Get(), deleted));
    m_ui.RebuildTree();
    return true;
}

// Takes one of two routes. A style item gets the in-place editor, and true then means only that
// the editor was asked for. A model item gets the name dialog, and its style is renamed right
// here.
bool WaterCommands::RenameStyle()
{
    WaterItem item = SelectedOfKind(StyleItem, true);
    if (!item) return true;
    std::string style;
    if (!StyleOfItem(item, &style)) return false;
    if (m_model.StyleKind(style) != WaterStyleKind::Ordinary)
        return m_ui.Inform(TR_NOOP("水域风格为系统默认风格，无法重命名！")), true;
    if (RefusedWhileLive(style, TR_NOOP("正在动态调整此水域风格，无法重命名!"))) return true;
    if (m_tree.Kind(item) == StyleItem) {
        // EndLabelEdit takes the whole label as the old name, while StyleNameFromLabel also needs
        // the child count and this check mark to get the name out of it. So a style with child
        // items is not edited in place while models are shown.
        if (m_tree.ChildCount(item) > 0 && m_ui.IsMenuChecked(ID_WATER_SHOW_MODELS))
            return m_ui.Inform(TR_NOOP("请在非显示风格下的水域模型的情况下进行重命名！")), true;
        // The rename itself happens when the label editor closes.
        m_bRenameArmed = 1;
        m_tree.ScrollTo(item);
        // The flag must be set before this call, because CanBeginLabelEdit answers from it.
        m_tree.EditLabel(item);
        return true;
    }
    const WaterNameAnswer answer = m_ui.AskName({WaterNameMode::Rename, TR_NOOP("修改水域风格名称"), style});
    if (answer.result == IDCANCEL) return true;
    if (answer.result != IDOK) return false;
    // An unchanged name has to end here: the model would answer NameTaken, since the old name
    // itself is in the list.
    if (answer.name == style) return true;
    const WaterEditResult result = m_model.RenameStyle(style, answer.name);
    // Only NotTaken reaches the error text below. A refused check such as NameTaken rebuilds the
    // tree and counts as finished, but leaves no history step.
    if (result != WaterEditResult::NotTaken) {
        if (result == WaterEditResult::Done)
            History().Push(MakeRenameWaterStyleStep(m_host.Get(), style, answer.name));
        m_ui.RebuildTree();
        return true;
    }
    m_ui.Inform(kRenameError);
    return false;
}

// Disarms first, so each way out leaves editing off except the duplicate name branch, which arms
// it again.
void WaterCommands::EndLabelEdit(WaterItem item, const std::string& newText)
{
    m_bRenameArmed = 0;
    if (!item) return;
    const std::string oldText = m_tree.Label(item);
    // The label is never taken from the editor, so refusing leaves the old text in place.
    if (newText.empty() || newText == oldText) return;
    if (m_model.HasStyle(newText)) {
        // A rebuild inside the message's loop may take the item away.
        const WaterItemRef where = m_tree.Track(item);
        m_ui.Inform(TR_NOOP("风格名称不可以重命名！"));
        // Set after the message, because a rebuild inside the message's loop may disarm the rename
        // and would wipe out an earlier setting.
        m_bRenameArmed = 1;
        // The item is looked up again only when the callback runs, so a rebuild in between gives
        // null instead of a stale item. The callback holds this, which must still exist by then.
        m_tree.AfterLabelEditor([this, where] { ReopenLabelEdit(where()); });
        return;
    }
    const WaterEditResult result = m_model.RenameStyle(oldText, newText);
    if (result == WaterEditResult::NotTaken) return m_ui.Inform(kRenameError);
    if (result == WaterEditResult::Done) History().Push(MakeRenameWaterStyleStep(m_host.Get(), oldText, newText));
    m_ui.RebuildTree();
}

// Runs later than the refusal that asked for it, so the item may be gone or the rename disarmed
// meanwhile. Either case clears the flag, so that a later click does not open an editor.
void WaterCommands::ReopenLabelEdit(WaterItem item)
{
    if (!item || !m_bRenameArmed) {
        m_bRenameArmed = 0;
        return;
    }
    m_tree.Select(item);
    m_tree.EditLabel(item);
}

bool WaterCommands::ChangeStyle()
{
    WaterItem item = SelectedOfKind(ModelItem);
    if (!item) return true;
    std::string model;
    if (!ModelNameFromItem(item, &model)) {
        m_ui.Inform(TR_NOOP("获取模型节点名称失败！"));
        return false;
    }
    std::string current;
    if (!m_model.GetModelStyleName(model, &current)) return false;
    const WaterNameAnswer answer = m_ui.AskName({WaterNameMode::Pick, TR_NOOP("更换水域风格"), current});
    if (answer.result == IDCANCEL) return true;
    if (answer.result != IDOK) return false;
    // Picking the style the model already has makes no host call and no history step.
    if (answer.source == current) return true;
    // Here any result but Done is a failure, a refused check included, whereas add, rename and
    // delete fail only on NotTaken.
    if (m_model.ChangeModelStyle(model, answer.source) == WaterEditResult::Done) {
        History().Push(MakeWaterModelStyleStep(m_host.Get(), model, current, answer.source));
        m_ui.RebuildTree();
        return true;
    }
    m_ui.Inform(TR_NOOP("更换水域风格出错！"));
    return false;
}

bool WaterCommands::Locate()
{
    WaterItem item = SelectedOfKind(ModelItem);
    if (!item) return true;
    std::string model;
    QorVexa::ID id{};
    if (!ModelNameFromItem(item, &model) || !m_model.FindModelNode(model, &id)) return false;
    SceneHost* host = m_host.Get();
    if (!host || !host->CenterOnNode(id, 0.0)) return false;
    // Reached only after the host has centred on the node. The id is remembered so that
    // ClearBoundingBoxes can switch the box off; locating a model twice stores it twice.
    if (m_ui.IsMenuChecked(ID_WATER_SHOW_BOX)) {
        host->ShowBoundingBox(id, 1);
        m_boxedNodes.push_back(id);
    }
    return true;
}

bool WaterCommands::UpdateScene()
{
    SceneHost* host = m_host.Get();
    return host && host->UpdateScene(0);
}

// The host is asked for anew for each id. Without one no box is switched off, yet the list is
// emptied all the same.
bool WaterCommands::ClearBoundingBoxes()
{
    for (const QorVexa::ID& id : m_boxedNodes)
        if (SceneHost* host = m_host.Get()) host->ShowBoundingBox(id, 0);
    m_boxedNodes.clear();
    return true;
}

// Both forms share the item check and the reminder. The live form opens its window and returns at
// once; the other waits for the dialog's result.
bool WaterCommands::ModifyParameters(bool live)
{
    WaterItem item = SelectedOfKind(StyleItem, true);
    if (!item) return true;
    // There is one live window at a time: a second request, even for another style, only raises
    // the one already open.
    if (live && m_ui.LiveWindowOpen()) {
        m_ui.BringLiveWindowToFront();
        return true;
    }
    std::string style;
    if (!StyleOfItem(item, &style)) return false;
    if (!live && RefusedWhileLive(style, TR_NOOP("正在动态调整此水域风格，无法再进行编辑!"))) return true;
    std::vector<std::string> models;
    const int n = m_model.CollectStyleModels(style, &models);
    // -1 means that the style is empty or not in the list. A style with 0 models is fine and goes
    // on without a reminder.
    if (n == -1) return false;
    // A model's own item counts itself among the style's models.
    const int kind = m_tree.Kind(item);
    // With one model using the style, n is 1: editing from the style item reminds, but editing
    // from that model's item does not, as no other model is affected. With n = 2 both remind.
    if (m_bRemindBeforeEdit && ((kind == StyleItem && n >= 1) || (kind == ModelItem && n >= 2))) {
        const WaterReminderAnswer answer = m_ui.Remind(
            {models, TR_NOOP("水域模型列表"), TR_NOOP("以上这些水域模型正在使用此风格，确认进行修改吗？")});
        // Stored before the confirmation is looked at, so the tick counts even when the user then
        // turns the edit down.
        m_bRemindBeforeEdit = answer.noRemind ? 0 : 1;
        if (!answer.confirmed) return true;
    }
    if (live) {
        m_ui.OpenLiveWindow(style, TR_NOOP("动态调整水域风格参数"));
        return true;
    }
    const int result = m_ui.EditParameters(style, TR_NOOP("修改水域风格参数"));
    return result == IDOK || result == IDCANCEL;
}

// item only chooses the command; Locate and ModifyParameters then work on the selection, so item
// must be the selected one. They are called directly, so a failure shows no text from the failure
// table.
bool WaterCommands::DoubleClick(WaterItem item)
{
    if (!item) return false;
    switch (m_tree.Kind(item)) {
    case ModelItem: return Locate();
    case StyleItem: return ModifyParameters(false);
    default: return true;
    }
}

bool WaterCommands::StyleEntriesEnabled() const
{
    const int kind = m_tree.Kind(m_tree.Selected());
    return kind == StyleItem || kind == ModelItem;
}

// name must not be null, and it stays untouched when the result is false.
bool WaterCommands::StyleNameFromItem(WaterItem item, std::string* name) const
{
    if (m_tree.Kind(item) != StyleItem) return false;
    *name =
        StyleNameFromLabel(m_tree.Label(item), m_tree.ChildCount(item), m_ui.IsMenuChecked(ID_WATER_SHOW_MODELS));
    return true;
}

// The label is read differently for a model listed under a style, so the parent's kind goes along
// with it.
bool WaterCommands::ModelNameFromItem(WaterItem item, std::string* name) const
{
    if (m_tree.Kind(item) != ModelItem) return false;
    const bool underStyle = m_tree.Kind(m_tree.Parent(item)) == StyleItem;
    return ModelNameFromLabel(m_tree.Label(item), underStyle, name);
}

// For a model item the style comes from the model's record in the fetched lists, not from the
// item's parent in the tree.
bool WaterCommands::StyleOfItem(WaterItem item, std::string* style) const
{
    switch (m_tree.Kind(item)) {
    case StyleItem: return StyleNameFromItem(item, style);
    case ModelItem: {
        std::string model;
        return ModelNameFromItem(item, &model) && m_model.GetModelStyleName(model, style);
    }
    default: return false;
    }
}

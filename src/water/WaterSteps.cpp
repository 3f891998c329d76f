/*
 * Undoes and redoes the water edits. Each step keeps the names or style values of one edit, and
 * its Back and Forth make the opposite or the same edit through a WaterAreaModel filled from the
 * host for that one run. When the host's state no longer fits the step, the result is SceneChanged
 * and no edit is made; HostRefused means the host did not take it. Steps that alter what the tree
 * shows rebuild the water manager in Relabel.
 */
#include "water/WaterSteps.h"

#include <vector>

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "frame/WindowSlots.h"
#include "platform/ModuleDialog.h"
#include "platform/ToolkitTranslation.h"
#include "water/WaterAreaModel.h"
#include "water/WaterLiveSlot.h"
#include "water/WaterParameters.h"

namespace {
// The steps' texts (GBK), all in one place: %1, %2 are the names the step touched.
const char* const kAddText = TR_NOOP("添加水域风格“%1”");
const char* const kCopyText = TR_NOOP("复制水域风格“%1”");
const char* const kRenameText = TR_NOOP("修改水域风格名“%1”为“%2”");
const char* const kDeleteText = TR_NOOP("删除水域风格“%1”");
const char* const kParameterText = TR_NOOP("修改水域风格参数“%1”");
const char* const kModelStyleText = TR_NOOP("更换水域模型“%1”的风格为“%2”");

// Floats are compared exactly. With values false only the shape counts: name, range and index.
bool SameParameter(const WaterStyleParameter& p, const WaterStyleParameter& q, bool values)
{
    return p.m_strName == q.m_strName && p.m_fMin == q.m_fMin && p.m_fMax == q.m_fMax &&
           p.m_nIndex == q.m_nIndex && (!values || p.m_fValue == q.m_fValue);
}

// The same parameters, each found by its index unless inOrder asks for the same positions too.
bool SameParameters(const WaterStyle& a, const WaterStyle& b, bool inOrder, bool values)
{
    // Equal sizes keep position i valid in both lists, and catch parameters that only b has.
    if (a.m_params.size() != b.m_params.size()) return false;
    for (size_t i = 0; i < a.m_params.size(); ++i) {
        const WaterStyleParameter& p = a.m_params[i];
        const WaterStyleParameter* q = &b.m_params[i];
        // Parameters with indices 0, 1 in a and 1, 0 in b can match here, but not when inOrder is
        // set. An index that b lacks leaves q null and ends the comparison with false.
        if (!inOrder) {
            q = nullptr;
            for (const WaterStyleParameter& candidate : b.m_params)
                if (candidate.m_nIndex == p.m_nIndex) {
                    q = &candidate;
                    break;
                }
        }
        if (!q || !SameParameter(p, *q, values)) return false;
    }
    return true;
}

// A refused check, such as NameTaken or NoSuchStyle, means the lists are no longer as the step
// left them, hence SceneChanged.
StepResult FromEdit(WaterEditResult result)
{
    switch (result) {
    case WaterEditResult::Done: return StepResult::Done;
    case WaterEditResult::NotTaken: return StepResult::HostRefused;
    default: return StepResult::SceneChanged;
    }
}

// Asks the module's live window directly, so it works without the water manager being open.
bool Adjusting(const std::string& style)
{
    std::string live;
    return LiveAdjustingStyleName(&live) && live == style;
}

// The lists as the host has them now, for the checks of one undo or redo.
class FreshLists {
public:
    explicit FreshLists(SceneHost& host) : m_handle(&host), m_model(m_handle) { m_model.FetchFromHost(); }
    WaterAreaModel& operator*() { return m_model; }
    WaterAreaModel* operator->() { return &m_model; }

private:
    // Must stay declared before m_model: members are built in this order, and the model keeps a
    // pointer to this handle.
    HostHandle m_handle;
    WaterAreaModel m_model;
};

// The water manager shows the lists again, as after the command itself.
void RebuildWaterManager()
{
    // Does nothing when the slot is empty or its window is not an ISceneFollower, as the cast then
    // gives null.
    if (auto* manager = dynamic_cast<ISceneFollower*>(SlotWindow(WindowSlot::WaterManager)))
        manager->RebuildTree();
}

// Also false when the style is gone. Steps ask this first so that they do not overwrite or delete
// values changed since.
bool HasParameters(const WaterAreaModel& model, const std::string& name, const WaterStyle& expected)
{
    const WaterStyle* style = WaterAreaModel::FirstStyleNamed(name, model.Styles());
    return style && SameWaterParameters(*style, expected);
}

// Sends values of the style's parameters (each set and committed, as the parameter dialog does).
StepResult SendParameters(SceneHost& host, const std::string& name, const WaterStyle& values)
{
    // PushParameters takes a style it may change, so it gets a copy and the step's own values stay
    // intact for the next undo or redo.
    WaterStyle copy = values;
    return PushParameters(&host, name, copy) ? StepResult::Done : StepResult::HostRefused;
}

// Undo reads the style's present values and then deletes it, in that order, because the host no
// longer has them afterwards. Redo adds the style again from the same source and sends those
// values where needed.
class AddStyleStep : public ModuleStep {
public:
    AddStyleStep(SceneHost* host, const std::string& name, const std::string& source, bool copy)
        : ModuleStep(host, TrGbkArg(copy ? kCopyText : kAddText, {name})), m_name(name), m_source(source)
    {
    }

protected:
    StepResult Back(SceneHost& host) override
    {
        FreshLists lists(host);
        // A style that a model has taken since is no longer the add's alone.
        if (lists->StyleKind(m_name) != WaterStyleKind::Ordinary ||
            lists->CollectStyleModels(m_name, nullptr) != 0 || Adjusting(m_name))
            return StepResult::SceneChanged;
        // Its values as they are now come back with the redo.
        m_hasValues = WaterAreaModel::FindStyle(m_name, &m_values, lists->Styles());
        return FromEdit(lists->DeleteStyle(m_name));
    }
    StepResult Forth(SceneHost& host) override
    {
        FreshLists lists(host);
        WaterStyle source;
        // Read before the add: these are the values the new copy starts with.
        const bool copied = WaterAreaModel::FindStyle(m_source, &source, lists->Styles());
        const StepResult added = FromEdit(lists->AddStyle(m_name, m_source));
        // If the source holds 0.5 where the undone style held 0.8, the copy starts at 0.5 and 0.8
        // must be sent. Equal parameters need no sending, and m_hasValues is false until an undo
        // has found the style.
        if (added != StepResult::Done || !copied || !m_hasValues || SameWaterParameters(source, m_values))
            return added;
        return SendParameters(host, m_name, m_values);
    }
    void Relabel() override { RebuildWaterManager(); }

private:
    std::string m_name, m_source;
    WaterStyle m_values;
    bool m_hasValues = false;
};

// Both directions share Rename with the names swapped. A missing old name or a taken new one is
// caught by the model's own checks.
class RenameStyleStep : public ModuleStep {
public:
    RenameStyleStep(SceneHost* host, const std::string& oldName, const std::string& newName)
        : ModuleStep(host, TrGbkArg(kRenameText, {oldName, newName})), m_old(oldName), m_new(newName)
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Rename(host, m_new, m_old); }
    StepResult Forth(SceneHost& host) override { return Rename(host, m_old, m_new); }
    void Relabel() override { RebuildWaterManager(); }

private:
    static StepResult Rename(SceneHost& host, const std::string& from, const std::string& to)
    {
        // Asks for the name the style has now, since the live window would know it by that one.
        if (Adjusting(from)) return StepResult::SceneChanged;
        FreshLists lists(host);
        return FromEdit(lists->RenameStyle(from, to));
    }
    std::string m_old, m_new;
};

// Keeps the whole style rather than its name, because undo has to restore its values and redo
// compares against them.
class DeleteStyleStep : public ModuleStep {
public:
    DeleteStyleStep(SceneHost* host, const WaterStyle& deleted)
        : ModuleStep(host, TrGbkArg(kDeleteText, {deleted.m_strName})), m_deleted(deleted)
    {
    }

protected:
    StepResult Back(SceneHost& host) override
    {
        FreshLists lists(host);
        const std::string& name = m_deleted.m_strName;
        // A style of this name made since the delete is left alone.
        if (lists->HasStyle(name)) return StepResult::SceneChanged;
        // The host makes a style only as a copy: of one with the same parameters (in the same
        // order when there is one), whose values are then set to the deleted style's.
        const WaterStyle* source = nullptr;
        // The first pass wants the parameters in the same positions, the second accepts any order.
        // Once source is set, later styles are passed over, so the first match in list order wins.
        for (bool inOrder : {true, false}) {
            for (const WaterStyle& s : lists->Styles())
                if (!source && SameParameterShape(s, inOrder)) source = &s;
        }
        if (!source) return StepResult::SceneChanged;
        // When the values agree too, the plain copy is already complete and nothing is sent after
        // the add.
        const bool sameValues = SameWaterParameters(*source, m_deleted);
        const StepResult added = FromEdit(lists->AddStyle(name, source->m_strName));
        if (added != StepResult::Done || sameValues) return added;
        return SendParameters(host, name, m_deleted);
    }
    StepResult Forth(SceneHost& host) override
    {
        FreshLists lists(host);
        const std::string& name = m_deleted.m_strName;
        // Redo deletes only what the command deleted: an ordinary style without models, still
        // holding the stored values and not open in the live window.
        if (lists->StyleKind(name) != WaterStyleKind::Ordinary || lists->CollectStyleModels(name, nullptr) != 0 ||
            !HasParameters(*lists, name, m_deleted) || Adjusting(name))
            return StepResult::SceneChanged;
        return FromEdit(lists->DeleteStyle(name));
    }
    void Relabel() override { RebuildWaterManager(); }

private:
    bool SameParameterShape(const WaterStyle& s, bool inOrder) const
    {
        // Values are left out, since undo can set them after the copy; name, range and index have
        // to match already.
        return SameParameters(s, m_deleted, inOrder, false);
    }
    WaterStyle m_deleted;
};

// before and after must describe the same style, since Send looks for the one's values under the
// other's name.
class ParameterStep : public ModuleStep {
public:
    ParameterStep(SceneHost* host, const WaterStyle& before, const WaterStyle& after)
        : ModuleStep(host, TrGbkArg(kParameterText, {before.m_strName})), m_before(before), m_after(after)
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Send(host, m_after, m_before); }
    StepResult Forth(SceneHost& host) override { return Send(host, m_before, m_after); }
    // The parameters show in no tree: the command rebuilds nothing either.

private:
    static StepResult Send(SceneHost& host, const WaterStyle& from, const WaterStyle& to)
    {
        if (Adjusting(to.m_strName)) return StepResult::SceneChanged;
        FreshLists lists(host);
        // If the edit went from 0.5 to 0.8 and the host now has 0.9, undo ends as SceneChanged
        // instead of losing the 0.9.
        if (!HasParameters(*lists, to.m_strName, from)) return StepResult::SceneChanged;
        return SendParameters(host, to.m_strName, to);
    }
    WaterStyle m_before, m_after;
};

class ModelStyleStep : public ModuleStep {
public:
    ModelStyleStep(SceneHost* host, const std::string& model, const std::string& fromStyle,
                   const std::string& toStyle)
        : ModuleStep(host, TrGbkArg(kModelStyleText, {model, toStyle})), m_model(model), m_from(fromStyle),
          m_to(toStyle)
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Change(host, m_to, m_from); }
    StepResult Forth(SceneHost& host) override { return Change(host, m_from, m_to); }
    void Relabel() override { RebuildWaterManager(); }

private:
    StepResult Change(SceneHost& host, const std::string& from, const std::string& to) const
    {
        FreshLists lists(host);
        std::string current;
        // Stops when the model is gone or has been given a third style since. A target style that
        // no longer exists is caught by ChangeModelStyle.
        if (!lists->GetModelStyleName(m_model, &current) || current != from) return StepResult::SceneChanged;
        return FromEdit(lists->ChangeModelStyle(m_model, to));
    }
    std::string m_model, m_from, m_to;
};
}  // namespace

// Neither the style names nor the order of the parameters count; each parameter of a is looked up
// in b by its index.
bool SameWaterParameters(const WaterStyle& a, const WaterStyle& b) { return SameParameters(a, b, false, true); }

// copy only selects the step's text; undo and redo work the same for both.
std::unique_ptr<ModuleStep> MakeAddWaterStyleStep(SceneHost* host, const std::string& name,
                                                  const std::string& source, bool copy)
{
    return std::make_unique<AddStyleStep>(host, name, source, copy);
}

std::unique_ptr<ModuleStep> MakeRenameWaterStyleStep(SceneHost* host, const std::string& oldName,
                                                     const std::string& newName)
{
    return std::make_unique<RenameStyleStep>(host, oldName, newName);
}

// deleted must hold the values from before the delete.
std::unique_ptr<ModuleStep> MakeDeleteWaterStyleStep(SceneHost* host, const WaterStyle& deleted)
{
    return std::make_unique<DeleteStyleStep>(host, deleted);
}

std::unique_ptr<ModuleStep> MakeWaterParameterStep(SceneHost* host, const WaterStyle& before,
                                                   const WaterStyle& after)
{
    return std::make_unique<ParameterStep>(host, before, after);
}

// fromStyle is the style the model had before the edit, which undo gives back.
std::unique_ptr<ModuleStep> MakeWaterModelStyleStep(SceneHost* host, const std::string& model,
                                                    const std::string& fromStyle, const std::string& toStyle)
{
    return std::make_unique<ModelStyleStep>(host, model, fromStyle, toStyle);
}

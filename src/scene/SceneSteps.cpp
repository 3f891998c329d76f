/*
 * Makes the history steps for the scene manager's edits. Each Make function words the step's text
 * from its record, then hands text and record to one SceneStep template, which is told by its
 * arguments which SceneCommands method repeats that kind of record. Undo and redo both end in that
 * method and differ only in the direction flag.
 */
#include "scene/SceneSteps.h"

#include "platform/ToolkitTranslation.h"
#include "scene/SceneCommands.h"

namespace {
// The steps' texts (GBK), all in one place: %1, %2 are the names the step touched.
const char* const kHideText = TR_NOOP("隐藏“%1”");
const char* const kShowText = TR_NOOP("显示“%1”");
const char* const kTypeMaterialText = TR_NOOP("修改关联材质“%1”为“%2”");
const char* const kIsolateText = TR_NOOP("仅显示此分支“%1”");
const char* const kRestoreText = TR_NOOP("恢复显示");

// A step of the scene manager: the record of what it changed, taken back or made again by the
// commands method repeat, while the window's commands still exist.
template <class Record, StepResult (SceneCommands::*repeat)(SceneHost&, const Record&, bool)>
class SceneStep : public ModuleStep {
public:
    SceneStep(SceneHost* host, const std::string& text, SceneStepTarget commands, Record record)
        : ModuleStep(host, text), m_commands(std::move(commands)), m_record(std::move(record))
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Run(host, true); }
    StepResult Forth(SceneHost& host) override { return Run(host, false); }

private:
    // Locks the weak target and calls the repeat method on the commands it leads to. The record is
    // passed as const, so the same one serves any number of undos and redos.
    StepResult Run(SceneHost& host, bool back)
    {
        const std::shared_ptr<SceneCommands*> commands = m_commands.lock();
        // The window's commands are gone, so the step reports a changed scene and leaves the host
        // alone.
        if (!commands) return StepResult::SceneChanged;
        return ((*commands)->*repeat)(host, m_record, back);
    }
    // Held weakly, so that a step waiting in the history does not keep the target alive after its
    // window.
    SceneStepTarget m_commands;
    Record m_record;
};
}  // namespace

std::unique_ptr<ModuleStep> MakeSceneIsolateStep(SceneHost* host, SceneStepTarget commands,
                                                 SceneIsolateRecord record)
{
    // The text is built before the record is moved into the step, since it reads the branch name
    // from it; the other two Make functions keep this order too.
    const std::string text = record.branch.empty() ? TrGbk(kRestoreText) : TrGbkArg(kIsolateText, {record.branch});
    return std::make_unique<SceneStep<SceneIsolateRecord, &SceneCommands::RepeatIsolate>>(
        host, text, std::move(commands), std::move(record));
}

std::unique_ptr<ModuleStep> MakeSceneCheckStep(SceneHost* host, SceneStepTarget commands, SceneCheckRecord record)
{
    // The state after the click picks the wording: a click that hid "N" reads 隐藏“N”, also when the
    // step is later undone.
    const std::string text = TrGbkArg(record.hiddenAfter ? kHideText : kShowText, {record.name});
    return std::make_unique<SceneStep<SceneCheckRecord, &SceneCommands::RepeatCheck>>(
        host, text, std::move(commands), std::move(record));
}

std::unique_ptr<ModuleStep> MakeSceneTypeMaterialStep(SceneHost* host, SceneStepTarget commands,
                                                      SceneTypeMaterialRecord record)
{
    // The type comes first, then its new material: type "T" given "M" reads 修改关联材质“T”为“M”.
    const std::string text = TrGbkArg(kTypeMaterialText, {record.modelType, record.after});
    return std::make_unique<SceneStep<SceneTypeMaterialRecord, &SceneCommands::RepeatTypeMaterial>>(
        host, text, std::move(commands), std::move(record));
}

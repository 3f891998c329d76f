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

class CheckStep : public ModuleStep {
public:
    CheckStep(SceneHost* host, SceneStepTarget commands, SceneCheckRecord record)
        : ModuleStep(host, TrGbkArg(record.hiddenAfter ? kHideText : kShowText, {record.name})),
          m_commands(std::move(commands)), m_record(std::move(record))
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Run(host, true); }
    StepResult Forth(SceneHost& host) override { return Run(host, false); }

private:
    StepResult Run(SceneHost& host, bool back)
    {
        const std::shared_ptr<SceneCommands*> commands = m_commands.lock();
        if (!commands) return StepResult::SceneChanged;
        return (*commands)->RepeatCheck(host, m_record, back);
    }
    SceneStepTarget m_commands;
    SceneCheckRecord m_record;
};

class TypeMaterialStep : public ModuleStep {
public:
    TypeMaterialStep(SceneHost* host, SceneStepTarget commands, SceneTypeMaterialRecord record)
        : ModuleStep(host, TrGbkArg(kTypeMaterialText, {record.modelType, record.after})),
          m_commands(std::move(commands)), m_record(std::move(record))
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Run(host, true); }
    StepResult Forth(SceneHost& host) override { return Run(host, false); }

private:
    StepResult Run(SceneHost& host, bool back)
    {
        const std::shared_ptr<SceneCommands*> commands = m_commands.lock();
        if (!commands) return StepResult::SceneChanged;
        return (*commands)->RepeatTypeMaterial(host, m_record, back);
    }
    SceneStepTarget m_commands;
    SceneTypeMaterialRecord m_record;
};
class IsolateStep : public ModuleStep {
public:
    IsolateStep(SceneHost* host, SceneStepTarget commands, SceneIsolateRecord record)
        : ModuleStep(host, record.branch.empty() ? TrGbk(kRestoreText) : TrGbkArg(kIsolateText, {record.branch})),
          m_commands(std::move(commands)), m_record(std::move(record))
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Run(host, true); }
    StepResult Forth(SceneHost& host) override { return Run(host, false); }

private:
    StepResult Run(SceneHost& host, bool back)
    {
        const std::shared_ptr<SceneCommands*> commands = m_commands.lock();
        if (!commands) return StepResult::SceneChanged;
        return (*commands)->RepeatIsolate(host, m_record, back);
    }
    SceneStepTarget m_commands;
    SceneIsolateRecord m_record;
};
}  // namespace

std::unique_ptr<ModuleStep> MakeSceneIsolateStep(SceneHost* host, SceneStepTarget commands,
                                                 SceneIsolateRecord record)
{
    return std::make_unique<IsolateStep>(host, std::move(commands), std::move(record));
}

std::unique_ptr<ModuleStep> MakeSceneCheckStep(SceneHost* host, SceneStepTarget commands, SceneCheckRecord record)
{
    return std::make_unique<CheckStep>(host, std::move(commands), std::move(record));
}

std::unique_ptr<ModuleStep> MakeSceneTypeMaterialStep(SceneHost* host, SceneStepTarget commands,
                                                      SceneTypeMaterialRecord record)
{
    return std::make_unique<TypeMaterialStep>(host, std::move(commands), std::move(record));
}

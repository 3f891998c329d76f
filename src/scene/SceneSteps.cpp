#include "scene/SceneSteps.h"

#include "scene/SceneCommands.h"

namespace {
// The steps' texts (GBK), all in one place.
const char* const kHideText = "隐藏";
const char* const kShowText = "显示";
const char* const kTypeMaterialText = "修改关联材质";
const char* const kTypeMaterialJoin = "为";
const char* const kIsolateText = "仅显示此分支";
const char* const kRestoreText = "恢复显示";

std::string Quoted(const std::string& name) { return "“" + name + "”"; }

class CheckStep : public ModuleStep {
public:
    CheckStep(SceneHost* host, SceneStepTarget commands, SceneCheckRecord record)
        : ModuleStep(host, (record.hiddenAfter ? kHideText : kShowText) + Quoted(record.name)),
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
        : ModuleStep(host,
                     kTypeMaterialText + Quoted(record.modelType) + kTypeMaterialJoin + Quoted(record.after)),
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
        : ModuleStep(host,
                     record.branch.empty() ? std::string(kRestoreText) : kIsolateText + Quoted(record.branch)),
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

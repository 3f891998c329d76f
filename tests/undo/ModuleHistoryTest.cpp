// The module's history apart from any window: which steps it keeps, and what a refusal leaves.
#include <gtest/gtest.h>
#include <QUndoStack>

#include "frame/ModuleHistory.h"
#include "platform/GbkText.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"

namespace {
// A step that notes each way it is taken, and answers as told.
class NotingStep : public ModuleStep {
public:
    NotingStep(SceneHost* host, const std::string& text, std::vector<std::string>* log)
        : ModuleStep(host, text), m_log(log)
    {
    }
    // Public so that a test can set the answer through the pointer from Push, after the history
    // has taken the step.
    StepResult back = StepResult::Done;

protected:
    StepResult Back(SceneHost&) override
    {
        // Noted before answering, so a refused step shows in the log too.
        m_log->push_back("back " + Text());
        return back;
    }
    StepResult Forth(SceneHost&) override
    {
        m_log->push_back("forth " + Text());
        return StepResult::Done;
    }

private:
    std::vector<std::string>* m_log;
};

class ModuleHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { History().Clear(); }
    // Steps point at the hosts and the log of this fixture, so none may stay in the shared history
    // after the test.
    void TearDown() override { History().Clear(); }
    // The history owns the step; the returned pointer is good only until the history drops it.
    NotingStep* Push(SceneHost* host, const std::string& text)
    {
        auto step = std::make_unique<NotingStep>(host, text, &log);
        NotingStep* raw = step.get();
        History().Push(std::move(step));
        return raw;
    }
    RecordingHost first, second;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(ModuleHistoryTest, APushCallsNothingAndAStepOfAnotherHostEndsTheOthers)
{
    Push(&first, "一");
    Push(&first, "二");
    EXPECT_EQ(History().Stack().count(), 2);
    EXPECT_TRUE(log.empty());  // the command made the edit already
    // The new host's step discards both earlier ones: the count goes from 2 to 1, not to 3.
    Push(&second, "三");
    EXPECT_EQ(History().Stack().count(), 1);
    EXPECT_EQ(ToGbk(History().Stack().undoText()), "三");
}

TEST_F(ModuleHistoryTest, ARefusedStepSaysWhyAndNoOlderStepIsTaken)
{
    Push(&first, "一");
    // The middle step refuses, which leaves one step above it to undo normally and one below that
    // must stay untouched.
    Push(&first, "二")->back = StepResult::SceneChanged;
    Push(&first, "三");
    ModalScript script;
    script.AcceptMessage();
    // The first call takes back 三. The second asks 二, which refuses, and the history is emptied,
    // so the third finds nothing: 一 never reaches the log and only one message appears.
    History().Undo(nullptr);
    History().Undo(nullptr);
    History().Undo(nullptr);  // nothing left
    EXPECT_EQ(log, (std::vector<std::string>{"back 三", "back 二"}));
    EXPECT_EQ(MessageTexts(script),
              (std::vector<std::string>{"无法撤销：二\n场景已改变，这一步涉及的内容已不同于当时。\n"
                                        "撤销记录已清空。"}));
    EXPECT_FALSE(History().Stack().canUndo());
    // Even 三, undone without trouble, can no longer be redone once a refusal has cleared the
    // history.
    EXPECT_FALSE(History().Stack().canRedo());
}

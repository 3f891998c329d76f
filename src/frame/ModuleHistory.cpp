/*
 * Runs undo and redo over one QUndoStack and ties them to menu entries and window keys. An entry
 * or key calls Undo or Redo, the stack calls the step's undo or redo, and Run turns that into Back
 * or Forth on the host. A step that answers anything but Done marks itself obsolete and leaves its
 * message through NoteRefusal. Once the stack's call has returned, AfterStep clears the history
 * and shows that message.
 */
#include "frame/ModuleHistory.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitTranslation.h"

namespace {
// The history's own texts (GBK), all in one place.
const char* const kUndoRefused = TR_NOOP("无法撤销：%1");  // %1: the step's text
const char* const kRedoRefused = TR_NOOP("无法重做：%1");
const char* const kHostRefusedReason = TR_NOOP("场景没有接受这一步的操作。");
const char* const kSceneChangedReason = TR_NOOP("场景已改变，这一步涉及的内容已不同于当时。");
const char* const kHistoryCleared = TR_NOOP("撤销记录已清空。");
// The entries' texts while there is a step to take: %1 is the step's text.
const char* const kUndoStep = TR_NOOP("撤销 %1");
const char* const kRedoStep = TR_NOOP("重做 %1");
// Marks the separator in front of the undo and redo entries.
const char* const kHistorySeparator = "historySeparator";

ModuleHistory*& HistoryPointer()
{
    static ModuleHistory* history = nullptr;
    return history;
}
}  // namespace

ModuleStep::ModuleStep(SceneHost* host, const std::string& text) : QUndoCommand(FromGbk(text)), m_host(host) {}

std::string ModuleStep::Text() const { return ToGbk(text()); }

void ModuleStep::undo() { Run(true); }

void ModuleStep::redo()
{
    // The push: the command has made the edit already.
    if (!m_pushed) {
        // QUndoStack::push calls redo at once, so the first call only sets the flag; later calls
        // are real redos and reach the host.
        m_pushed = true;
        return;
    }
    Run(false);
}

void ModuleStep::Run(bool back)
{
    // Starting from HostRefused makes a step with a null host count as refused, not as done.
    StepResult result = StepResult::HostRefused;
    m_reason.clear();
    if (m_host) result = back ? Back(*m_host) : Forth(*m_host);
    Relabel();
    if (result == StepResult::Done) return;
    // The stack deletes an obsolete command as soon as its undo or redo returns, so the text and
    // reason must be handed to the history now.
    setObsolete(true);
    History().NoteRefusal(Text(), back, result, m_reason);
}

ModuleHistory::ModuleHistory() : m_stack(std::make_unique<QUndoStack>()) {}

// Defined here, where QUndoStack is a complete type, because the unique_ptr has to delete it and
// the header only declares it.
ModuleHistory::~ModuleHistory() = default;

void ModuleHistory::Push(std::unique_ptr<ModuleStep> step)
{
    if (!step) return;
    // After a Clear m_host is null, so the next step is taken without clearing again, whatever its
    // host.
    if (m_host && step->Host() != m_host) Clear();
    m_host = step->Host();
    // The stack owns the step from here on, and the push deletes the steps that had been undone
    // but not redone.
    m_stack->push(step.release());
}

void ModuleHistory::Undo(QWidget* from)
{
    if (!m_stack->canUndo()) return;
    m_stack->undo();
    // This must wait until the stack's call is over: a clear from inside the step would delete it
    // while its own code still runs.
    AfterStep(from);
}

void ModuleHistory::Redo(QWidget* from)
{
    if (!m_stack->canRedo()) return;
    m_stack->redo();
    AfterStep(from);
}

void ModuleHistory::Clear()
{
    m_stack->clear();
    m_host = nullptr;
}

void ModuleHistory::NoteRefusal(const std::string& text, bool back, StepResult result, const std::string& reason)
{
    // The step's own reason wins; the result picks a general one only when that reason is empty.
    const std::string why = !reason.empty()                     ? reason
                            : result == StepResult::HostRefused ? TrGbk(kHostRefusedReason)
                                                                : TrGbk(kSceneChangedReason);
    m_refusal = TrGbkArg(back ? kUndoRefused : kRedoRefused, {text}) + "\n" + why + "\n" + TrGbk(kHistoryCleared);
}

void ModuleHistory::RebindMaterial(int oldId, int newId)
{
    // The stack hands its steps out as const; they are its own, made by Push from mutable ones.
    for (int i = 0; i < m_stack->count(); ++i)
        if (auto* step = dynamic_cast<const ModuleStep*>(m_stack->command(i)))
            const_cast<ModuleStep*>(step)->RebindMaterial(oldId, newId);
}

void ModuleHistory::AfterStep(QWidget* from)
{
    // Empty means the step was done: a refusal's message holds at least its two line breaks.
    if (m_refusal.empty()) return;
    // Consistent before the message's loop runs: the steps around the refused one were recorded
    // against a scene that is no longer there.
    const std::string text = std::move(m_refusal);
    // A moved-from string has no guaranteed content, and leftovers would make the next successful
    // step look refused.
    m_refusal.clear();
    Clear();
    // The stack drops a refused step without a signal, and a clear of an empty stack sends none:
    // the entries learn of it here.
    emit m_stack->indexChanged(m_stack->index());
    ShowMessageBox(from, text);
}

ModuleHistory& History()
{
    // A reference to the pointer itself, so that the new object is stored for later calls.
    ModuleHistory*& history = HistoryPointer();
    if (!history) history = new ModuleHistory;
    return *history;
}

void DestroyModuleHistory()
{
    delete HistoryPointer();
    // Without this reset a later History() would return the deleted object instead of making a new
    // one.
    HistoryPointer() = nullptr;
}

void AddHistoryEntries(QWidget* window, QMenuBar* bar, int besideId, const MenuEntry* entries)
{
    // Entries are found by object name, the id in decimal: 120 looks for "120". The popup is taken
    // from the action's parent, so an action with another kind of parent adds nothing.
    QAction* beside = bar ? bar->findChild<QAction*>(QString::number(besideId)) : nullptr;
    auto* menu = beside ? qobject_cast<QMenu*>(beside->parent()) : nullptr;
    if (!menu) return;
    // The mark by which AddMenuAddition finds where the history part begins.
    menu->addSeparator()->setProperty(kHistorySeparator, true);
    for (int i = 0; i < 2; ++i) {
        const bool undo = i == 0;
        const MenuEntry& entry = entries[i];
        QAction* action = AddMenuEntry(menu, entry);
        // Fetches the history at each run instead of keeping a pointer to it. The key works even
        // while the entry is disabled, since Undo and Redo do nothing without a step.
        const auto run = [window, undo] { undo ? History().Undo(window) : History().Redo(window); };
        QObject::connect(action, &QAction::triggered, window, run);
        AddWindowKey(window, entry.key, run);
        const std::string base = entry.text ? entry.text : "";
        const char* withStep = undo ? kUndoStep : kRedoStep;
        const auto show = [action, undo, base, withStep] {
            QUndoStack& stack = History().Stack();
            const bool can = undo ? stack.canUndo() : stack.canRedo();
            const QString step = undo ? stack.undoText() : stack.redoText();
            action->setText(can ? Tr(withStep).arg(step) : Tr(base));
            action->setEnabled(can);
        };
        // The action is the context object, so these connections end with it.
        QObject::connect(menu, &QMenu::aboutToShow, action, show);
        QUndoStack* stack = &History().Stack();
        QObject::connect(stack, &QUndoStack::indexChanged, action, show);
        QObject::connect(stack, &QUndoStack::canUndoChanged, action, show);
        QObject::connect(stack, &QUndoStack::canRedoChanged, action, show);
        QObject::connect(stack, &QUndoStack::undoTextChanged, action, show);
        QObject::connect(stack, &QUndoStack::redoTextChanged, action, show);
        // No signal has come yet, so the first text and enabled state are set by hand.
        show();
    }
}

std::vector<QAction*> AddMenuAddition(QMenu* menu, const MenuEntry* entries, int count)
{
    std::vector<QAction*> added;
    if (!menu) return added;
    QAction* history = nullptr;
    for (QAction* a : menu->actions())
        if (a->property(kHistorySeparator).toBool()) history = a;
    const auto place = [menu, history](QAction* a) {
        // Without a history separator the entries stay at the end, where they were appended.
        if (!history) return;
        menu->removeAction(a);
        // Inserting each one directly before the separator keeps their order: A, then B, gives A,
        // B, history.
        menu->insertAction(history, a);
    };
    place(menu->addSeparator());
    for (int i = 0; i < count; ++i) {
        QAction* a = AddMenuEntry(menu, entries[i]);
        place(a);
        added.push_back(a);
    }
    return added;
}

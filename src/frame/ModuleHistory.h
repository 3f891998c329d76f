// The module's undo history: one QUndoStack for every tool window of one host, so Ctrl+Z in any
// manager window takes back the newest edit of the module, whichever window made it.
//
// A manager's command makes its edit as it always did; when the host took it, the command pushes
// a step that holds what it needs to go back (the record before, the names) and that calls the
// host's own inverse operations. A step whose host call is refused, or whose names no longer
// hold because the scene changed underneath, is refused with a message; the history is then
// cleared, since the steps around it were recorded against a scene that is no longer there. The
// scene itself keeps whatever the host holds: a refused step changes nothing more.
#pragma once

#include <QUndoCommand>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;
class QWidget;
class SceneHost;
struct MenuEntry;

enum class StepResult {
    Done,
    HostRefused,   // a host call answered false (what went before it stays done)
    SceneChanged,  // a name or id the step needs is gone, taken or changed: nothing was called
};

class ModuleStep : public QUndoCommand {
public:
    // text (GBK) is what the menu shows behind "撤销" and "重做". The step is pushed after its
    // command made the edit, so the push itself calls nothing.
    ModuleStep(SceneHost* host, const std::string& text);

    SceneHost* Host() const { return m_host; }
    std::string Text() const;  // GBK

    void undo() final;
    void redo() final;

protected:
    virtual StepResult Back(SceneHost& host) = 0;
    virtual StepResult Forth(SceneHost& host) = 0;
    // After every undo and redo, refused or not: the windows show the host's state as they do
    // after the command itself.
    virtual void Relabel() {}
    // The reason a refusal gives instead of the general one (GBK), e.g. a file that could not
    // come back; set by Back or Forth before they answer other than Done.
    void SetRefusalReason(const std::string& reason) { m_reason = reason; }

public:
    // The host made a material again under newId: a step that holds oldId holds newId from now on.
    virtual void RebindMaterial(int /*oldId*/, int /*newId*/) {}

private:
    void Run(bool back);
    SceneHost* m_host;
    bool m_pushed = false;
    std::string m_reason;
};

class ModuleHistory {
public:
    ModuleHistory();
    ~ModuleHistory();
    ModuleHistory(const ModuleHistory&) = delete;
    ModuleHistory& operator=(const ModuleHistory&) = delete;

    QUndoStack& Stack() { return *m_stack; }
    // Takes the step. A step of another host than the steps held clears them first: one history
    // never mixes hosts.
    void Push(std::unique_ptr<ModuleStep> step);
    // The newest step back, or the next one again; a refusal shows its message over from.
    void Undo(QWidget* from);
    void Redo(QWidget* from);
    void Clear();

    // What the running step reports when it is refused (ModuleStep only).
    // reason (GBK) replaces the general reason of result when not empty.
    void NoteRefusal(const std::string& text, bool back, StepResult result, const std::string& reason = {});
    // Every step held that names material oldId names newId (the host made it again).
    void RebindMaterial(int oldId, int newId);

private:
    void AfterStep(QWidget* from);
    std::unique_ptr<QUndoStack> m_stack;
    SceneHost* m_host = nullptr;  // the host of the steps held
    std::string m_refusal;        // the message of a refusal inside the running undo or redo
};

// The module's history (made on first use).
ModuleHistory& History();
// Module unload: the history goes before the code does.
void DestroyModuleHistory();

// The undo and redo entries behind a separator at the end of the popup of bar holding the entry
// besideId, their texts followed by the step each would take, enabled only when there is one;
// and the standard keys on window, whatever has the focus in it. entries: undo, then redo.
void AddHistoryEntries(QWidget* window, QMenuBar* bar, int besideId, const MenuEntry* entries);

// Entries a manager adds to a menu beyond those of its own table: appended behind a separator of
// their own, but before the undo and redo entries where the menu has them, so that the table's
// entries come first, then each addition in the order it was made, and the history last.
std::vector<QAction*> AddMenuAddition(QMenu* menu, const MenuEntry* entries, int count);

// What the material manager's command logic asks of the window around it: messages, the
// material editor, the delete reminder and the end of a picker's run.
#pragma once

#include <functional>
#include <string>

#include "material/MaterialEditMode.h"
#include "platform/MessageBox.h"
#include "qorvexa/SceneHost.h"
#include "frame/UsageIndex.h"

// The editor as the manager runs it: the record it starts from is prepared once the editor has
// read the library, and the manager hears of the stored record before the other windows do.
struct MaterialEditorRequest {
    MaterialEditMode mode = MaterialAdd;
    int item = -1;                                      // the selected item, -1 for Add
    std::function<bool(MaterialRecord&)> prepare;       // fills the editor's record
    std::function<void(const MaterialRecord&)> stored;  // the host stored this record
};
struct MaterialEditorResult {
    bool accepted = false;    // left with OK after storing
    MaterialRecord record;    // the editor's record when it closed
    bool windowGone = false;  // the manager was destroyed meanwhile: touch nothing of it
};

struct DeleteReminderAnswer {
    bool confirmed = false;
    bool dontRemind = false;  // "不再提醒" ticked
    bool windowGone = false;  // the manager was destroyed meanwhile: touch nothing of it
};

class IMaterialManagerUi {
public:
    virtual ~IMaterialManagerUi() = default;
    // A message box owned by the window; the button pressed (IDOK, ...).
    virtual int Message(const std::string& text, MessageCaption caption,
                        MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None) = 0;
    virtual MaterialEditorResult RunEditor(const MaterialEditorRequest& request) = 0;
    // The delete reminder, worded after whether the scene uses the material.
    virtual DeleteReminderAnswer RunDeleteReminder(bool inUse) = 0;
    // Closes the picker once the current event is over.
    virtual void ClosePickerLater() = 0;
    // One progress dialog for work over many files: done of total finished (the first call opens
    // it); false when the window went away meanwhile (touch nothing of it then).
    virtual bool Progress(int done, int total) = 0;
    virtual void ProgressEnd() = 0;
    // The scene manager raised (opened if need be) on the nodes that use key.
    virtual void ShowWhereUsed(const UsageKey& /*key*/) {}
};

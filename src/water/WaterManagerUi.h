// What the water manager's command logic asks of the window around it: messages, the menu's
// check marks, the rebuild, and the dialogs it runs (each with a request, handing back a result).
#pragma once

#include <string>
#include <vector>

#include "frame/UsageIndex.h"

enum class WaterNameMode { Add, Rename, Pick };

// The name dialog: its mode, title and the name (or source) it starts with.
struct WaterNameRequest {
    WaterNameMode mode = WaterNameMode::Add;
    std::string title;
    std::string preset;
};
// IDOK, IDCANCEL or another dialog result; after OK the name typed and the source chosen.
struct WaterNameAnswer {
    int result = 0;
    std::string name;
    std::string source;
};

// The model node list reminder: the models an edit will affect, its title and prompt.
struct WaterReminderRequest {
    std::vector<std::string> lines;
    std::string title;
    std::string prompt;
};
struct WaterReminderAnswer {
    bool confirmed = false;
    bool noRemind = false;  // "不再提醒" was ticked
};

class IWaterManagerUi {
public:
    virtual ~IWaterManagerUi() = default;
    // A message with OK only and no caption of its own.
    virtual void Inform(const std::string& text) = 0;
    virtual bool IsMenuChecked(int id) const = 0;
    virtual void RebuildTree() = 0;
    // The modal dialogs.
    virtual WaterNameAnswer AskName(const WaterNameRequest& request) = 0;
    virtual WaterReminderAnswer Remind(const WaterReminderRequest& request) = 0;
    // The parameter dialog on the style; its dialog result.
    virtual int EditParameters(const std::string& style, const std::string& title) = 0;
    // The one live parameter window of the module.
    virtual bool LiveWindowOpen() const = 0;
    // True while the live window exists; style is the style it adjusts.
    virtual bool LiveStyle(std::string* style) const = 0;
    virtual void BringLiveWindowToFront() = 0;
    // Creates the live window on the style, owned by this window's owner, shown and centred.
    virtual void OpenLiveWindow(const std::string& style, const std::string& title) = 0;
    // The scene manager raised (opened if need be) on the nodes that use key.
    virtual void ShowWhereUsed(const UsageKey& /*key*/) {}
};

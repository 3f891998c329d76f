// The one live parameter window of the module, in a slot of its own: not among the windows Init
// closes, and holding nothing of the water manager, so it outlives a closed or deleted manager.
#pragma once

#include <string>

class CDlgObjectSetting_Water;

// The live window, or null (peek).
CDlgObjectSetting_Water* LiveWaterWindow();
// Puts window into the slot (the slot then owns it).
void SetLiveWaterWindow(CDlgObjectSetting_Water* window);
// Hides the live window, takes it out of the slot and deletes it once its own handlers returned.
void CloseLiveWaterWindow();
// True while the live window exists; name is the style it adjusts.
bool LiveAdjustingStyleName(std::string* name);
// Shows the live window and makes it the foreground window.
void BringLiveWaterWindowToFront();

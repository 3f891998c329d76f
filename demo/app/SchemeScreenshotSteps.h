// Screenshot steps of the material scheme manager: its tree with the material suffixes, and the
// scheme picker the scene manager opens with "设置配材方案" (an advanced entry, switched on for
// the run while the tool windows open).
#pragma once

class ScreenshotSession;

bool AdvancedEntriesForTheRun(ScreenshotSession& session);
bool AdvancedEntriesBackAsTheyWere(ScreenshotSession& session);
bool SchemeManagerSuffixPicture(ScreenshotSession& session);
bool SchemePickerPicture(ScreenshotSession& session);

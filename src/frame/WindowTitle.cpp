/*
 * Reads the prefix from the settings on each call; the software type decides whether titles use
 * it.
 */
#include "frame/WindowTitle.h"

#include "frame/Settings.h"
#include "qorvexa/BlockLibBridge.h"

bool UsesTitlePrefix() { return CVexaLibUitils::GetSoftwareType() == VexaSoftwareExtension; }

std::string PrefixedWindowTitle(const std::string& title)
{
    return ReadSetting("DialogName", "PreName", "扩展模型", true) + title;
}

/*
 * Decides whether window titles carry a prefix and builds the prefixed title: the setting's text,
 * translated, in GBK, then title.
 */
#include "frame/WindowTitle.h"

#include "frame/Settings.h"
#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"
#include "qorvexa/BlockLibBridge.h"

bool UsesTitlePrefix() { return CVexaLibUitils::GetSoftwareType() == VexaSoftwareExtension; }

std::string PrefixedWindowTitle(const std::string& title)
{
    return ToGbk(Tr(ReadSetting("DialogName", "PreName", TR_NOOP("扩展模型"), true))) + title;
}

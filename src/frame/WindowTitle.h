// The title rule of the material, scheme and water managers: with the extension software type,
// the "PreName" of section "DialogName" goes in front of the window's own title.
#pragma once

#include <string>

// True when CVexaLibUitils::GetSoftwareType() is 1.
bool UsesTitlePrefix();
// "PreName" of "DialogName" (default "扩展模型", stored when missing) followed by title.
std::string PrefixedWindowTitle(const std::string& title);

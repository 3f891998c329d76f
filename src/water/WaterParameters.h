// The parameter dialog's arithmetic: pages of seven rows, labels, and slider positions and
// values in 32-bit floats; and sending a style's parameters to the host. No windows here.
#pragma once

#include <string>

#include "qorvexa/SceneHost.h"

constexpr int kWaterParameterRows = 7;
constexpr int kWaterSliderMax = 1000;

// count div 7 + 1: 0 to 6 parameters make one page, exactly 7 make two (the second empty).
int ParameterPageCount(size_t parameterCount);
// The page before (wrapping from the first to the last) and after (wrapping to the first).
int PreviousParameterPage(int page, int pageCount);
int NextParameterPage(int page, int pageCount);
// "%d/%d" with page + 1 and pageCount.
std::string ParameterPageLabel(int page, int pageCount);

// For 0 <= index < count: the first parameter in list order whose m_nIndex is index; else null.
WaterStyleParameter* FindParameter(WaterStyle& style, int index);
const WaterStyleParameter* FindParameter(const WaterStyle& style, int index);

// While the text has a ".", trailing "0"s go, then the point itself when it is last.
std::string TrimTrailingZeros(std::string text);
// "%s%.5f" of name and value, trimmed.
std::string FormatParameterLabel(const WaterStyleParameter& parameter);

// (value - min) / (max - min) * 1000 in floats, truncated, limited to 0..1000; 0 when the range
// is empty or the quotient is not a number.
int SliderPosition(const WaterStyleParameter& parameter);
// (max - min) * (position / 1000) + min in floats.
float SliderValue(const WaterStyleParameter& parameter, int position);

// Each parameter of copy in list order: SetWaterStyleParameter, then CommitWaterChanges(0); the
// first refusal ends it with false. False without a host.
bool PushParameters(SceneHost* host, const std::string& styleName, WaterStyle& copy);

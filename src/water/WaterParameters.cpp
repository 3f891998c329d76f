/*
 * Computes what the parameter dialog shows and sends: page numbers, parameter labels, and the
 * conversion between a value and a slider position. Apart from PushParameters, which talks to the
 * host, the functions work on their arguments alone and keep no state. SliderPosition and
 * SliderValue are inverse mappings over the same min to max range, but the position is a truncated
 * whole number, so a value can come back slightly smaller in size than it went out.
 */
#include "water/WaterParameters.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

int ParameterPageCount(size_t parameterCount)
{
    return static_cast<int>(parameterCount / kWaterParameterRows) + 1;
}

int PreviousParameterPage(int page, int pageCount) { return page == 0 ? pageCount - 1 : page - 1; }

int NextParameterPage(int page, int pageCount) { return page + 1 >= pageCount ? 0 : page + 1; }

std::string ParameterPageLabel(int page, int pageCount)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", page + 1, pageCount);
    return buf;
}

WaterStyleParameter* FindParameter(WaterStyle& style, int index)
{
    // The number must lie below the parameter count even if some parameter carries a higher
    // m_nIndex. A gap in the numbering inside that range still ends in null after the loop.
    if (index < 0 || static_cast<size_t>(index) >= style.m_params.size()) return nullptr;
    for (WaterStyleParameter& p : style.m_params)
        if (p.m_nIndex == index) return &p;
    return nullptr;
}

const WaterStyleParameter* FindParameter(const WaterStyle& style, int index)
{
    // The cast is sound because the other overload only reads the style, and the result becomes
    // const again on return.
    return FindParameter(const_cast<WaterStyle&>(style), index);
}

std::string TrimTrailingZeros(std::string text)
{
    // Without this test a whole number such as "100" would shrink to "1".
    if (text.empty() || text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // "2.00000" has become "2." here and ends as "2", while "1.50000" stopped at "1.5".
    if (!text.empty() && text.size() - 1 == text.rfind('.')) text.pop_back();
    return text;
}

std::string FormatParameterLabel(const WaterStyleParameter& parameter)
{
    // As "%.5f" in the C locale, whatever locale the host set: the point is always ".".
    // The value alone can take 46 characters (a float near its maximum); the name any length.
    char value[64];
    const auto end = std::to_chars(value, value + sizeof value, static_cast<double>(parameter.m_fValue),
                                   std::chars_format::fixed, 5);
    return TrimTrailingZeros(parameter.m_strName + std::string(value, end.ec == std::errc() ? end.ptr : value));
}

int SliderPosition(const WaterStyleParameter& parameter)
{
    // An empty range would make the division below divide by zero.
    if (parameter.m_fMax == parameter.m_fMin) return 0;
    // A reversed range works too: min 10, max 0 and value 5 give -5 / -10 * 1000 = 500.
    const float range = parameter.m_fMax - parameter.m_fMin;
    const float t = (parameter.m_fValue - parameter.m_fMin) / range * static_cast<float>(kWaterSliderMax);
    // Limited before the conversion, which is undefined for values outside int.
    if (std::isnan(t)) return 0;
    if (t <= 0.0f) return 0;
    if (t >= static_cast<float>(kWaterSliderMax)) return kWaterSliderMax;
    return static_cast<int>(t);
}

float SliderValue(const WaterStyleParameter& parameter, int position)
{
    // The position is not limited here, so one outside 0..1000 gives a value outside the range.
    const float range = parameter.m_fMax - parameter.m_fMin;
    const float share = static_cast<float>(position) / static_cast<float>(kWaterSliderMax);
    return range * share + parameter.m_fMin;
}

bool PushParameters(SceneHost* host, const std::string& styleName, WaterStyle& copy)
{
    if (!host) return false;
    for (WaterStyleParameter& p : copy.m_params) {
        if (!host->SetWaterStyleParameter(styleName, &p)) return false;
        // The commit follows each single parameter, so those sent before a refusal have already
        // been committed and are not taken back here.
        if (!host->CommitWaterChanges(0)) return false;
    }
    return true;
}

/*
 * Converts between plain numbers and what the editor's controls hold: slider positions, box texts
 * and entries of the mapping list. The slider conversions to a position all end in one clamp, and
 * each has a counterpart that turns the position back into a value, exact only up to the
 * truncation. The check of the box texts builds on the plain-number test. Apart from constant
 * tables nothing is kept between calls, so they need no order.
 */
#include "material/MaterialEditorMath.h"

#include <cmath>
#include <cstdio>

#include "MaterialResources.h"
#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

const char* const kMappingTexts[kMappingCount] = {TR_NOOP("自动"), TR_NOOP("地面"), TR_NOOP("二维轴"),
                                                  TR_NOOP("三维轴")};
// Runs parallel to kMappingTexts. No entry stands for 2, the gap that MappingEntryForValue closes.
const int kMappingValues[kMappingCount] = {0, 1, 3, 4};
const int kEditorBoxIds[kEditorBoxCount] = {IDC_EDIT_WIDTH,        IDC_EDIT_LENGTH,   IDC_EDIT_TRANSPARENCY,
                                            IDC_EDIT_OFFSET_X,     IDC_EDIT_OFFSET_Y, IDC_EDIT_WIDTH_FACTOR,
                                            IDC_EDIT_LENGTH_FACTOR};

// The limits are tested before the cast because converting a double outside int's range is
// undefined.
int ClampSliderPosition(double x)
{
    if (!(x > 0)) return 0;  // also NaN
    if (x >= 1000) return 1000;
    return static_cast<int>(std::trunc(x));
}

int LightingSliderPosition(double value) { return 1000 - ClampSliderPosition(value * 1000); }
double LightingSliderValue(int position) { return (1000 - position) / 1000.0; }
int LinearSliderPosition(double value) { return ClampSliderPosition(value * 1000); }
double LinearSliderValue(int position) { return position / 1000.0; }

// Position 250 gives 0.1 + 1.8 x 0.25 = 0.55 and 750 gives 1 + 18 x 0.25 = 5.5. The pieces meet at
// 1, so the lower half moves in finer steps.
double ScaleFactorFromPosition(int position)
{
    const double f = position / 1000.0;
    return f < 0.5 ? 0.1 + 1.8 * f : 1 + 18 * (f - 0.5);
}

int ScalePositionFromFactor(double s)
{
    const double f = s < 1 ? (s - 0.1) * 0.5 / 0.9 : 0.5 + (s - 1) * 0.5 / 9;
    return ClampSliderPosition(f * 1000);
}

double ClampScaleFactor(double s)
{
    if (!(s >= 0.1)) return 0.1;  // also NaN
    return s > 10 ? 10 : s;
}

std::string FormatTwoDecimals(double value)
{
    // The largest double has 309 digits before the point; with sign, point and two decimals that
    // is 313 characters, which fit.
    char text[400];
    std::snprintf(text, sizeof text, "%0.2f", value);
    return text;
}

std::string FormatWholePercent(double fraction)
{
    const double p = std::trunc(fraction * 100);
    // Beyond int the text would be undefined; the box then shows the nearest int.
    const int v = !(p == p)            ? 0
                  : p >= 2147483647.0  ? 2147483647
                  : p <= -2147483648.0 ? -2147483647 - 1
                                       : static_cast<int>(p);
    return FormatInt(v);
}

std::string FormatWeightLabel(double weight)
{
    char text[420];
    std::snprintf(text, sizeof text, "%s%0.2f%%", TrGbk("纹理比重").c_str(), weight * 100);
    return text;
}

// Values 3 and 4 give entries 2 and 3.
int MappingEntryForValue(int mapping) { return mapping > 2 ? mapping - 1 : mapping; }

// Signs, exponents and spaces fail too, so "-5" is refused here and CheckEditorBoxes tests only
// upper limits for transparency and offsets.
bool IsPlainNumber(const std::string& text)
{
    if (text.empty()) return false;
    int dots = 0;
    for (char c : text) {
        if (c == '.') {
            if (++dots > 1) return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Reports only the first failing box, in EditorBox order. A transparency of "100" passes and
// "100.5" is TooLarge.
EditorBoxCheck CheckEditorBoxes(const std::string (&texts)[kEditorBoxCount])
{
    for (int box = 0; box < kEditorBoxCount; ++box) {
        const std::string& t = texts[box];
        EditorBoxFault fault = EditorBoxFault::None;
        const double v = AtoF(t);
        if (!IsPlainNumber(t)) fault = EditorBoxFault::NotANumber;
        else if ((box == BoxTransparency || box == BoxOffsetX || box == BoxOffsetY) && v > 100)
            fault = EditorBoxFault::TooLarge;
        else if ((box == BoxWidthFactor || box == BoxLengthFactor) && (v < 0.1 || v > 10))
            fault = EditorBoxFault::OutOfRange;
        else if ((box == BoxWidth || box == BoxLength) && !std::isfinite(v)) fault = EditorBoxFault::TooLarge;
        if (fault != EditorBoxFault::None) return EditorBoxCheck{fault, box};
    }
    return EditorBoxCheck{};
}

// The material editor's arithmetic and checks: slider positions (0-1000), the two-piece scale,
// the texts the boxes show, and the order in which OK checks its seven number boxes.
#pragma once

#include <string>

// Lighting sliders stand vertically with 1 at the top: p = 1000 - clamp(trunc(v x 1000)).
int LightingSliderPosition(double value);
double LightingSliderValue(int position);
// Transparency, offsets and weight: p = clamp(trunc(v x 1000)), v = p / 1000.
int LinearSliderPosition(double value);
double LinearSliderValue(int position);
// Scale factor of a scale slider: 0 gives 0.1, 500 gives 1, 1000 gives 10, straight between.
double ScaleFactorFromPosition(int position);
int ScalePositionFromFactor(double factor);
double ClampScaleFactor(double factor);  // to 0.1-10

// clamp(trunc(x), 0, 1000), also for non-numbers (0) and huge values.
int ClampSliderPosition(double x);

std::string FormatTwoDecimals(double value);      // "%0.2f"
std::string FormatWholePercent(double fraction);  // "%d" of trunc(fraction x 100)
std::string FormatWeightLabel(double weight);     // "纹理比重50.00%"

// The mapping list: texts in order and the value each entry stands for.
constexpr int kMappingCount = 4;
extern const char* const kMappingTexts[kMappingCount];  // "自动", "地面", "二维轴", "三维轴"
extern const int kMappingValues[kMappingCount];         // 0, 1, 3, 4
int MappingEntryForValue(int mapping);                  // m - 1 above 2, else m

// Not empty, only the digits 0-9 and at most one ".".
bool IsPlainNumber(const std::string& text);

// The seven boxes OK checks, in this order.
enum EditorBox { BoxWidth, BoxLength, BoxTransparency, BoxOffsetX, BoxOffsetY, BoxWidthFactor, BoxLengthFactor };
constexpr int kEditorBoxCount = 7;
extern const int kEditorBoxIds[kEditorBoxCount];  // 1032, 1033, 1043, 1038, 1039, 10023, 10024

enum class EditorBoxFault { None, NotANumber, TooLarge, OutOfRange };
struct EditorBoxCheck {
    EditorBoxFault fault = EditorBoxFault::None;
    int box = -1;  // EditorBox of the first failing box
};
// Every box a plain number; transparency and offsets at most 100; factors in 0.1-10; width and
// length finite (a number too long for a double is too large).
EditorBoxCheck CheckEditorBoxes(const std::string (&texts)[kEditorBoxCount]);

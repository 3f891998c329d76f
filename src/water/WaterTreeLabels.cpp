/*
 * Builds the texts shown in the water tree from style and model names, and recovers the names from
 * those texts. StyleItemLabel pairs with StyleNameFromLabel, and ModelItemLabel with
 * ModelNameFromLabel, so a change to one format needs the same change in its reader. PlanWaterTree
 * lays out a whole rebuild through the two builders, without touching a widget.
 */
#include "water/WaterTreeLabels.h"

#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

const char* const kWaterStylesRootLabel = TR_NOOP("水域风格");
const char* const kWaterModelsRootLabel = TR_NOOP("水域模型");

std::string StyleItemLabel(const std::string& styleName, int modelCount)
{
    return modelCount > 0 ? styleName + FormatInt(modelCount) : styleName;
}

std::string ModelItemLabel(const std::string& modelName, const std::string& styleName)
{
    return modelName + TrGbk("[风格：") + styleName + "]";
}

std::string StyleNameFromLabel(const std::string& label, int childCount, bool showModels)
{
    if (!showModels || childCount <= 0) return label;
    const size_t digits = FormatInt(childCount).size();
    // "Lake12" with 12 children loses two characters and gives "Lake". A label no longer than its
    // digits gives an empty name, which also keeps the unsigned subtraction from wrapping.
    return digits >= label.size() ? std::string() : label.substr(0, label.size() - digits);
}

bool ModelNameFromLabel(const std::string& label, bool underStyleItem, std::string* name)
{
    if (underStyleItem) {
        *name = label;
        return true;
    }
    // A "[" byte inside a double-byte character is not a bracket.
    size_t bracket = std::string::npos;
    int brackets = 0;
    for (size_t i = 0; i < label.size(); ++i) {
        if (IsGbkLeadByte(label, i)) {
            ++i;
            continue;
        }
        if (label[i] == '[') {
            if (brackets++ == 0) bracket = i;
        }
    }
    // A "[" in the model's or the style's name makes the count two, so the split would be
    // ambiguous; *name is then left untouched.
    if (brackets != 1) return false;
    *name = label.substr(0, bracket);
    return true;
}

WaterTreePlan PlanWaterTree(const WaterAreaModel& data, bool showModels)
{
    WaterTreePlan plan;
    plan.styles.reserve(data.Styles().size());
    if (showModels) {
        const WaterNameIndex index(data.Styles(), data.Models());
        for (const WaterStyle& style : data.Styles()) {
            WaterStylePlan item;
            const int n = data.CollectStyleModelNames(style.m_strName, &item.models, &index);
            // A count of 0 still gets an item; a negative one drops the style and is counted.
            if (n < 0) {
                ++plan.loadFailures;
                continue;
            }
            item.label = StyleItemLabel(style.m_strName, n);
            plan.styles.push_back(std::move(item));
        }
    } else {
        for (const WaterStyle& style : data.Styles()) plan.styles.push_back(WaterStylePlan{style.m_strName, {}});
    }
    plan.modelLabels.reserve(data.Models().size());
    for (const WaterModel& m : data.Models())
        plan.modelLabels.push_back(ModelItemLabel(m.m_strModelName, m.m_strStyleName));
    return plan;
}

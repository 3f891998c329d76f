/*
 * Works out what the style name dialog proposes and whether its OK is accepted, from the values
 * passed in alone.
 */
#include "water/WaterNameRules.h"

#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"
#include "platform/UniqueName.h"
#include "water/WaterAreaModel.h"

const char* const kNoWaterSourceEntry = "--";

// For source "Lake" with styles "Lake(0)" and "Lake(1)" present, the result is "Lake(2)".
std::string MakeDefaultName(const std::string& source, const std::vector<WaterStyle>& styles)
{
    return FirstFreeName(
        [&](int k) { return source + "(" + FormatInt(k) + ")"; },
        [&](const std::string& name) { return WaterAreaModel::FindStyle(name, nullptr, styles); });
}

// An empty entry list gives 0 as well, so the result is a valid position only when there are
// entries.
int PresetEntryIndex(const std::vector<std::string>& entries, const std::string& preset)
{
    if (preset.empty()) return 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (EqualsFoldedCase(entries[i], preset)) return static_cast<int>(i);
    return 0;
}

WaterNameRefusal CheckWaterNameAnswer(const WaterNameAnswer& a)
{
    // Pick needs no name and Rename needs no source. Add goes through both blocks, so an empty
    // name is reported before a missing source.
    if (a.mode != WaterNameMode::Pick) {
        if (a.name.empty()) return WaterNameRefusal::EmptyName;
        // Without a style list the duplicate check is skipped.
        if (a.styles && WaterAreaModel::FindStyle(a.name, nullptr, *a.styles))
            return WaterNameRefusal::DuplicateName;
    }
    if (a.mode != WaterNameMode::Rename) {
        if (a.selectedEntry < 0) return WaterNameRefusal::NoSourceChosen;
        if (a.sourcesEmpty) return WaterNameRefusal::NoSourceStyles;
    }
    return WaterNameRefusal::None;
}

const char* WaterNameRefusalText(WaterNameRefusal refusal)
{
    switch (refusal) {
    case WaterNameRefusal::None: break;
    case WaterNameRefusal::EmptyName: return TR_NOOP("名称不能为空！");
    case WaterNameRefusal::DuplicateName: return TR_NOOP("水域风格名称不能重复！");
    case WaterNameRefusal::NoSourceChosen: return TR_NOOP("请选择风格复制源");
    case WaterNameRefusal::NoSourceStyles: return TR_NOOP("无法添加，因为没有任何可以复制的风格源");
    }
    return "";
}

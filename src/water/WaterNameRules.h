// The style name dialog's rules: the default name, the preselected source, and what OK refuses,
// in the order it checks. No windows here.
#pragma once

#include <string>
#include <vector>

#include "qorvexa/SceneHost.h"

enum class WaterNameMode { Add, Rename, Pick };

// The entry offered when there is no style to copy from.
extern const char* const kNoWaterSourceEntry;  // "--"

// "%s(%d)" of source and k = 0, 1, ... : the first that no style of styles is named.
std::string MakeDefaultName(const std::string& source, const std::vector<WaterStyle>& styles);
// The entry whose text equals preset ignoring the case of Latin letters (first match); 0 when
// the preset is empty or matches none (the first entry).
int PresetEntryIndex(const std::vector<std::string>& entries, const std::string& preset);

enum class WaterNameRefusal {
    None,
    EmptyName,       // "名称不能为空！"
    DuplicateName,   // "水域风格名称不能重复！"
    NoSourceChosen,  // "请选择风格复制源"
    NoSourceStyles,  // "无法添加，因为没有任何可以复制的风格源"
};

struct WaterNameAnswer {
    WaterNameMode mode = WaterNameMode::Add;
    std::string name;                                 // the edit's text
    const std::vector<WaterStyle>* styles = nullptr;  // the styles fetched at opening
    int selectedEntry = -1;                           // -1: none
    bool sourcesEmpty = true;                         // no style names were offered ("--" alone)
};

// The first reason OK is refused, or None.
WaterNameRefusal CheckWaterNameAnswer(const WaterNameAnswer& answer);
const char* WaterNameRefusalText(WaterNameRefusal refusal);

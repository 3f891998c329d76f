#include "scheme/SchemeLabels.h"

#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

std::string StripMaterialSuffix(const std::string& label)
{
    // The second byte of a GBK character can be "[" (0x5B), so the search steps over characters.
    const size_t last = FindLastSingleByteOf(label, "[");
    return last == std::string::npos ? label : label.substr(0, last);
}

std::string MaterialSuffix(const std::string& material) { return TrGbk("[名字：") + material + "]"; }

std::string ModelTypeLabel(const std::string& modelType, const std::string& material, bool showSuffix)
{
    if (!showSuffix) return modelType;
    const std::string& open = TrGbk("[名字：");
    std::string label;
    label.reserve(modelType.size() + open.size() + material.size() + 1);
    label.append(modelType).append(open).append(material).push_back(']');
    return label;
}

/*
 * Matches labels against the search text and splits lists of GBK text.
 */
#include "scene/SceneTreeFilter.h"

#include "platform/GbkText.h"

bool LabelMatchesFilter(const std::string& label, const std::string& filter)
{
    return filter.empty() || StartsWithFoldedCase(label, filter);
}

std::vector<std::string> SplitList(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty() || separator == ' ') return pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsGbkLeadByte(text, i)) {
            // Steps over the second byte, which could equal the separator.
            ++i;
            continue;
        }
        if (text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // With a comma, "a,,b" gives "a", "" and "b", but "a," gives just "a".
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

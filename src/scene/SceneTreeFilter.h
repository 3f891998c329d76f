// The category search of the scene tree: which labels a filter keeps, and the list of
// categories kept in the settings.
#pragma once

#include <string>
#include <vector>

// A label is kept when it begins with the filter, Latin letters compared without case
// (double-byte characters are never folded). An empty filter keeps everything.
bool LabelMatchesFilter(const std::string& label, const std::string& filter);

// The pieces of text between separators, in order, empty pieces included; the text after the
// last separator is the last piece when there is any. Empty when text is empty or the separator
// is a blank. A separator byte inside a double-byte character does not split.
std::vector<std::string> SplitList(const std::string& text, char separator);

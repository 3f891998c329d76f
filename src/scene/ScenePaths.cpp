/*
 * Builds dotted paths; an empty list gives an empty string.
 */
#include "scene/ScenePaths.h"

std::string JoinItemPath(const std::vector<std::string>& namesFromRoot)
{
    std::string path;
    for (size_t i = 0; i < namesFromRoot.size(); ++i) {
        if (i) path += '.';
        path += namesFromRoot[i];
    }
    return path;
}

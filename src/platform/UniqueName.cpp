/*
 * Finds an unused name by asking candidate and taken in turn, once per number, until a name is
 * free.
 */
#include "platform/UniqueName.h"

std::string FirstFreeName(const std::function<std::string(int)>& candidate,
                          const std::function<bool(const std::string&)>& taken, int start, int limit)
{
    for (int i = 0; i < limit; ++i) {
        const std::string name = candidate(start + i);
        if (!taken(name)) return name;
    }
    return std::string();
}

// The one "first free name" loop: candidates numbered from start until one is not taken.
#pragma once

#include <functional>
#include <string>

// candidate(n) for n = start, start + 1, ... until taken(candidate(n)) is false; gives up after
// limit tries and then returns an empty string.
std::string FirstFreeName(const std::function<std::string(int)>& candidate,
                          const std::function<bool(const std::string&)>& taken, int start = 0,
                          int limit = 1000000);

// The file name of this loaded module (GBK), or "" when it cannot be found.
#pragma once

#include <string>

std::string GetThisModuleFileName();

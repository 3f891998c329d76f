// Stand-in for the shared utility library: the software type comes from QORVEXA_SOFTWARE_TYPE.
#include <cstdlib>

#include "qorvexa/BlockLibBridge.h"

__attribute__((visibility("default"))) VexaSoftwareType CVexaLibUitils::GetSoftwareType()
{
    const char* v = std::getenv("QORVEXA_SOFTWARE_TYPE");
    return static_cast<VexaSoftwareType>(v ? std::atoi(v) : 0);
}

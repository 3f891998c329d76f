// The demo's texts are GBK literals, as everywhere in this code base; T() turns one into a QString.
#pragma once

#include <QString>

#include "platform/GbkText.h"

inline QString T(const char* gbk) { return FromGbk(gbk); }

// The demo's texts are GBK literals, as everywhere in this code base; T() turns one into a QString.
#pragma once

#include <QString>

#include "host/GbkCodec.h"

inline QString T(const char* gbk) { return QorVexaDemo::FromGbk(gbk); }

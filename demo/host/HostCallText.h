// How the demo host writes the arguments and answers of its calls for a log.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "qorvexa/SceneHost.h"

namespace QorVexaDemo {
QString Quoted(const std::string& gbk);  // "text", converted from GBK
QString Number(double value);            // shortest form: 0, 0.5, 1e+20
QString BoolText(bool value);            // true / false
QString MaterialText(const MaterialRecord& m);
QString ParameterText(const WaterStyleParameter& p);
// "a, b, c"
QString Args(const QStringList& parts);
}  // namespace QorVexaDemo

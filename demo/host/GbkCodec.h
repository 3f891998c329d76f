// GBK text of the host interface at the Qt boundary of the demo host (the scene document is
// UTF-8 JSON; every narrow string that crosses SceneHost is GBK).
#pragma once

#include <QString>
#include <string>

namespace QorVexaDemo {
// GBK read as GB18030 (a superset that loses nothing); an invalid byte becomes U+FFFD.
QString FromGbk(const std::string& gbk);
std::string ToGbk(const QString& text);
}  // namespace QorVexaDemo

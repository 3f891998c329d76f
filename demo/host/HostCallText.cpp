/*
 * Formats single values as log text, which MemoryHost joins with Args and passes to its observer.
 */
#include "host/HostCallText.h"

#include "platform/GbkText.h"

namespace QorVexaDemo {
QString Quoted(const std::string& gbk) { return QLatin1Char('"') + FromGbk(gbk) + QLatin1Char('"'); }

// Keeps eight significant digits: 123456789 becomes 1.2345679e+08.
QString Number(double value) { return QString::number(value, 'g', 8); }

QString BoolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString MaterialText(const MaterialRecord& m)
{
    // Both texts go in with one arg call, so a "%3" inside the name is not taken for a
    // placeholder.
    return QStringLiteral("{id %1, %2, texture %3}").arg(m.m_nId).arg(Quoted(m.m_strName), Quoted(m.m_strTexture));
}

QString ParameterText(const WaterStyleParameter& p)
{
    return QStringLiteral("{index %1, %2 = %3}").arg(p.m_nIndex).arg(Quoted(p.m_strName), Number(p.m_fValue));
}

QString Args(const QStringList& parts) { return parts.join(QStringLiteral(", ")); }
}  // namespace QorVexaDemo

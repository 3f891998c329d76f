/*
 * Builds the text shown when the pointer rests on a node, one labelled fact per line, by looking
 * the node up in the host's current document. With no document, or an id it does not hold, the
 * text is empty.
 */
#include "view/PlanTooltip.h"

#include "app/DemoText.h"
#include "host/MemoryHost.h"
#include "host/SceneDocument.h"
#include "platform/GbkText.h"

namespace QorVexaDemo {
namespace {
constexpr int kWaterNodeType = 3;

QString OrNone(const std::string& gbk) { return gbk.empty() ? T("（无）") : FromGbk(gbk); }
}  // namespace

QString PlanTooltipText(const MemoryHost& host, const QorVexa::ID& id)
{
    const SceneDocument* doc = host.Document();
    const NodeEntry* e = doc ? doc->Find(id) : nullptr;
    if (!e) return QString();
    bool inherited = false;
    const std::string path = doc->NodePath(id);
    QStringList lines;
    lines << T("节点：") + FromGbk(path);
    lines << T("配材方案：") + OrNone(host.ResolveScheme(id, &inherited));
    lines << T("模型类型：") + OrNone(e->modelType);
    if (e->nodeType == kWaterNodeType) {
        QString style;
        // The loop does not stop at a match: if several water models carry this path, the last one
        // names the style.
        for (const WaterModel& m : doc->waterModels)
            if (m.m_strNodePath == path)
                style = T("%1（%2）").arg(FromGbk(m.m_strModelName), FromGbk(m.m_strStyleName));
        lines << T("水域模型：") + (style.isEmpty() ? T("（无）") : style);
    } else {
        lines << T("材质：") + OrNone(host.ResolveMaterial(id, &inherited));
    }
    return lines.join(QLatin1Char('\n'));
}
}  // namespace QorVexaDemo

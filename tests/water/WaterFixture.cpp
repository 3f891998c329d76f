/*
 * Fills a recording host with the scene the water tests share, and turns host calls, tree widgets
 * and enum results into plain values a test can compare. The node tree, styles and models set up
 * by FillWaterScene must agree with each other: a model's dotted path follows node names down from
 * the root, and the models a style lists carry that style's name. Label is the base of both
 * ChildLabels and FindItem, so labels are read the same way in all three.
 */
#include "WaterFixture.h"

#include <functional>

WaterStyleParameter Param(const std::string& name, float min, float max, int index, float value)
{
    WaterStyleParameter p;
    p.m_strName = name;
    p.m_fMin = min;
    p.m_fMax = max;
    p.m_nIndex = index;
    p.m_fValue = value;
    return p;
}

void FillWaterScene(RecordingHost& host)
{
    host.root = RecordingHost::Node(
        1, "场景", 0,
        {RecordingHost::Node(2, "水域", 0,
                             {RecordingHost::Node(3, "湖泊", 1), RecordingHost::Node(4, "河流", 1),
                              RecordingHost::Node(5, "池塘", 1), RecordingHost::Node(6, "a", 1),
                              RecordingHost::Node(7, "b", 1), RecordingHost::Node(8, "c", 1)}),
         RecordingHost::Node(9, "道路", 0)});
    // Ids 3 to 8 are the six nodes the models point at. Nodes 1, 2 and 9 are not given this type
    // here, so a path such as 场景.道路 reaches a node without finding a water model.
    for (uint32_t id = 3; id <= 8; ++id) host.nodeInfo[id].nodeType = 3;

    WaterStyle clear;
    clear.m_strName = "清水";
    clear.m_bSystemDefault = 1;
    clear.m_modelNames = {"湖泊"};
    clear.m_params = {Param("透明度", 0, 1, 0, 0.5f)};
    WaterStyle muddy;
    muddy.m_strName = "浑水";
    muddy.m_modelNames = {"河流", "池塘"};
    // Gives 参数0 to 参数8, each with an index equal to its position.
    for (int i = 0; i < 9; ++i) muddy.m_params.push_back(Param("参数" + std::to_string(i), 0, 2, i, 0.5f));
    WaterStyle w2;
    // The trailing digit makes labels ambiguous: with three models the label is "W23", and only
    // the model count tells where the name ends.
    w2.m_strName = "W2";
    w2.m_modelNames = {"a", "b", "c"};
    WaterStyle empty;
    empty.m_strName = "空风格";
    // The order matters, because tests pick styles by position: 1 is 浑水, 2 is W2 and 3 is the one
    // without models.
    host.waterStyles = {clear, muddy, w2, empty};
    host.waterModels = {
        {"场景.水域.湖泊", "湖泊", "清水"}, {"场景.水域.河流", "河流", "浑水"}, {"场景.水域.池塘", "池塘", "浑水"},
        {"场景.水域.a", "a", "W2"},         {"场景.水域.b", "b", "W2"},         {"场景.水域.c", "c", "W2"},
    };
}

std::vector<std::string> WaterCalls(const RecordingHost& host)
{
    std::vector<std::string> out;
    for (const HostCall& c : host.calls)
        if (c.op != "IsSceneReady" && c.op != "PollSceneChanges") out.push_back(c.Text());
    return out;
}

std::string Label(const QTreeWidgetItem* item) { return item ? Gbk(item->text(0)) : std::string("<none>"); }

std::vector<std::string> ChildLabels(const QTreeWidgetItem* item)
{
    std::vector<std::string> out;
    // The null check sits in the loop condition, so a null item gives an empty list.
    for (int i = 0; item && i < item->childCount(); ++i) out.push_back(Label(item->child(i)));
    return out;
}

QTreeWidgetItem* FindItem(QTreeWidget* tree, const std::string& label)
{
    // The lambda calls itself, so it needs a named std::function type; an auto variable could not
    // be used inside its own initializer.
    std::function<QTreeWidgetItem*(QTreeWidgetItem*)> search = [&](QTreeWidgetItem* item) -> QTreeWidgetItem* {
        if (Label(item) == label) return item;
        for (int i = 0; i < item->childCount(); ++i)
            if (QTreeWidgetItem* found = search(item->child(i))) return found;
        return nullptr;
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = search(tree->topLevelItem(i))) return found;
    return nullptr;
}

std::ostream& operator<<(std::ostream& out, WaterEditResult result)
{
    // Indexed by the enum's numeric value: the names must stay in the enumerators' order, and a
    // new enumerator needs an entry here or the lookup reads past the end.
    static const char* const names[] = {"Done",        "NotTaken",  "NewNameEmpty", "NoSuchStyle",
                                        "NoSuchModel", "NameTaken", "SystemDefault"};
    return out << names[static_cast<int>(result)];
}

std::ostream& operator<<(std::ostream& out, WaterStyleKind kind)
{
    // Follows the same rule as the table above: order and length must match the enum.
    static const char* const names[] = {"Unknown", "Ordinary", "SystemDefault"};
    return out << names[static_cast<int>(kind)];
}

// The water window's tree seen through IWaterTree: handles are the tree's items.
#pragma once

#include <functional>

#include "water/WaterTreeAccess.h"

class CWaterTree;
class QObject;
class QTreeWidgetItem;

class WaterTreeAdapter : public IWaterTree {
public:
    // Deferred work runs in context's thread and is dropped with it.
    WaterTreeAdapter(CWaterTree& tree, QObject* context) : m_tree(tree), m_context(context) {}

    static QTreeWidgetItem* ItemOf(WaterItem item) { return reinterpret_cast<QTreeWidgetItem*>(item); }
    static WaterItem HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<WaterItem>(item); }

    WaterItem Selected() const override;
    WaterItem UnderPointer() const override;
    WaterItem Parent(WaterItem item) const override;
    int Kind(WaterItem item) const override;
    std::string Label(WaterItem item) const override;
    int ChildCount(WaterItem item) const override;
    void Select(WaterItem item) override;
    void ScrollTo(WaterItem item) override;
    void EditLabel(WaterItem item) override;
    WaterItemRef Track(WaterItem item) const override;
    void AfterLabelEditor(std::function<void()> then) override;

private:
    CWaterTree& m_tree;
    QObject* m_context;
};

// The scheme manager's tree seen through ISchemeTree: handles are the tree's items.
#pragma once

#include "scheme/SchemeTreeAccess.h"

// Lets code that knows only SchemeItem handles read and change a CSchemeTreeWidget. A handle is
// the item's address cast to another type and back, so no lookup table sits between the two, and a
// handle is good only as long as its item exists.
class CSchemeTreeWidget;
class QTreeWidgetItem;

class SchemeTreeAdapter : public ISchemeTree {
public:
    explicit SchemeTreeAdapter(CSchemeTreeWidget* tree) : m_tree(tree) {}

    // The cast checks nothing: pass only handles made by FromQt whose item has not been deleted
    // since.
    static QTreeWidgetItem* ToQt(SchemeItem item) { return reinterpret_cast<QTreeWidgetItem*>(item); }
    static SchemeItem FromQt(QTreeWidgetItem* item) { return reinterpret_cast<SchemeItem>(item); }

    SchemeItem Selected() const override;
    SchemeItem Parent(SchemeItem item) const override;
    std::vector<SchemeItem> TopLevelItems() const override;
    std::vector<SchemeItem> Children(SchemeItem item) const override;
    std::string Label(SchemeItem item) const override;
    void SetLabel(SchemeItem item, const std::string& label) override;
    std::string Name(SchemeItem item) const override;
    void SetName(SchemeItem item, const std::string& name) override;
    int Data(SchemeItem item) const override;
    void SetData(SchemeItem item, int data) override;
    SchemeItem AppendScheme(const std::string& name) override;
    SchemeItem AppendModelType(SchemeItem scheme, const std::string& label, const std::string& name,
                               int data) override;
    void DeleteItem(SchemeItem item) override;
    void Clear() override;
    void Populate(const std::vector<PlannedScheme>& plan) override;
    void Select(SchemeItem item) override;
    void Expand(SchemeItem item) override;
    void Focus() override;
    void StartLabelEdit(SchemeItem item) override;
    void DisallowLabelEdit() override;

private:
    // A plain pointer that the adapter does not delete; the widget has to outlive it.
    CSchemeTreeWidget* m_tree;
};

/*
 * Carries out the command logic's tree requests on the Qt tree widget, converting between opaque
 * handles and widget items with ToQt and FromQt. Each item holds a GBK name apart from its
 * displayed label, plus an integer that is the material id for model types. Labels are converted
 * between GBK and Qt's text on the way in and out, while names pass as raw bytes. Deleting or
 * rebuilding items ends a label edit that would lose its item, and handles to removed items must
 * not be used again.
 */
#include "scheme/SchemeTreeAdapter.h"

#include "controls/TrailingTextDelegate.h"
#include "platform/GbkText.h"
#include "scheme/SchemeTreeWidget.h"
#include "frame/UsageIndex.h"

namespace {
constexpr int kSchemePicture = 0;
constexpr int kModelPicture = 1;

// The item type decides the static_cast, so UserType must be kept for CSchemeTreeItem; other items
// keep their name under the name role.
std::string NameOf(const QTreeWidgetItem* item)
{
    if (item->type() == QTreeWidgetItem::UserType) return static_cast<const CSchemeTreeItem*>(item)->Name();
    const QByteArray name = item->data(0, kSchemeNameRole).toByteArray();
    return std::string(name.constData(), static_cast<size_t>(name.size()));
}
}  // namespace

SchemeItem SchemeTreeAdapter::Selected() const
{
    // If several items are selected, the first in Qt's list is the one commands act on.
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : FromQt(selected.front());
}

SchemeItem SchemeTreeAdapter::Parent(SchemeItem item) const
{
    // Qt gives top-level items no parent, and SchemeCommands::IsSchemeItem tells schemes from
    // model types by that.
    return item ? FromQt(ToQt(item)->parent()) : nullptr;
}

std::vector<SchemeItem> SchemeTreeAdapter::TopLevelItems() const
{
    std::vector<SchemeItem> items;
    const int n = m_tree->topLevelItemCount();
    items.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) items.push_back(FromQt(m_tree->topLevelItem(i)));
    return items;
}

std::vector<SchemeItem> SchemeTreeAdapter::Children(SchemeItem item) const
{
    std::vector<SchemeItem> items;
    if (!item) return items;
    QTreeWidgetItem* q = ToQt(item);
    items.reserve(static_cast<size_t>(q->childCount()));
    for (int i = 0; i < q->childCount(); ++i) items.push_back(FromQt(q->child(i)));
    return items;
}

std::string SchemeTreeAdapter::Label(SchemeItem item) const
{
    return item ? ToGbk(ToQt(item)->text(0)) : std::string();
}

void SchemeTreeAdapter::SetLabel(SchemeItem item, const std::string& label)
{
    if (item) ToQt(item)->setText(0, FromGbk(label));
}

std::string SchemeTreeAdapter::Name(SchemeItem item) const { return item ? NameOf(ToQt(item)) : std::string(); }

void SchemeTreeAdapter::SetName(SchemeItem item, const std::string& name)
{
    // Stored as bytes rather than as a QString, so the name comes back exactly, even where GBK
    // conversion would lose something.
    if (item)
        ToQt(item)->setData(0, kSchemeNameRole, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

int SchemeTreeAdapter::Data(SchemeItem item) const { return item ? ToQt(item)->data(0, Qt::UserRole).toInt() : 0; }

void SchemeTreeAdapter::SetData(SchemeItem item, int data)
{
    if (item) ToQt(item)->setData(0, Qt::UserRole, data);
}

SchemeItem SchemeTreeAdapter::AppendScheme(const std::string& name)
{
    QTreeWidgetItem* item = m_tree->NewItem(name, name, 0, kSchemePicture);
    m_tree->addTopLevelItem(item);
    return FromQt(item);
}

SchemeItem SchemeTreeAdapter::AppendModelType(SchemeItem scheme, const std::string& label, const std::string& name,
                                              int data)
{
    // Returns before an item is created, as one without a parent would have no owner.
    if (!scheme) return nullptr;
    QTreeWidgetItem* item = m_tree->NewItem(label, name, data, kModelPicture);
    ToQt(scheme)->addChild(item);
    return FromQt(item);
}

void SchemeTreeAdapter::DeleteItem(SchemeItem item)
{
    QTreeWidgetItem* q = ToQt(item);
    if (!q) return;
    // The label being edited may belong to this item or to one of its children, which go with it.
    // Looking one level up is enough in a tree of schemes and model types.
    if (m_tree->LabelEditItem() == q || (m_tree->LabelEditItem() && m_tree->LabelEditItem()->parent() == q))
        m_tree->DisallowLabelEdit();
    // Qt's destructor takes the item out of the tree and deletes its children too.
    delete q;
}

void SchemeTreeAdapter::Clear()
{
    // The edit ends while its item still exists; clear() then deletes every item.
    m_tree->DisallowLabelEdit();
    m_tree->clear();
}

void SchemeTreeAdapter::Populate(const std::vector<PlannedScheme>& plan)
{
    Clear();
    // Children are attached to their scheme before the scheme joins the tree, and the schemes join
    // in one step, so the view takes in the whole build at once.
    QList<QTreeWidgetItem*> schemes;
    schemes.reserve(static_cast<qsizetype>(plan.size()));
    for (const PlannedScheme& s : plan) {
        QTreeWidgetItem* scheme = m_tree->NewItem(s.name, s.name, 0, kSchemePicture);
        QList<QTreeWidgetItem*> children;
        children.reserve(static_cast<qsizetype>(s.modelTypes.size()));
        for (const PlannedModelType& m : s.modelTypes) {
            QTreeWidgetItem* child = m_tree->NewItem(m.label, m.name, m.materialId, kModelPicture);
            // A negative count means there is none to show; zero is still shown as a count.
            if (m.useCount >= 0) child->setData(0, kTrailingTextRole, FromGbk(UseCountText(m.useCount)));
            children.append(child);
        }
        scheme->addChildren(children);
        schemes.append(scheme);
    }
    m_tree->addTopLevelItems(schemes);
    // Comes last because expansion is kept by the view, so the items must already be in it.
    m_tree->expandAll();
}

void SchemeTreeAdapter::Select(SchemeItem item)
{
    if (!item) return;
    m_tree->setCurrentItem(ToQt(item));
    // Current and selected are separate states in Qt, and Selected() reads the selection, so it is
    // set explicitly whatever the selection mode made of the line above.
    ToQt(item)->setSelected(true);
}

void SchemeTreeAdapter::Expand(SchemeItem item)
{
    if (item) ToQt(item)->setExpanded(true);
}

void SchemeTreeAdapter::Focus() { m_tree->setFocus(); }

void SchemeTreeAdapter::StartLabelEdit(SchemeItem item) { m_tree->BeginLabelEdit(ToQt(item)); }

void SchemeTreeAdapter::DisallowLabelEdit() { m_tree->DisallowLabelEdit(); }

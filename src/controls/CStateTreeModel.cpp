/*
 * Answers the view's questions from flat arrays indexed by node number. A model index carries its
 * node number as internal id, so going from index to node needs no search. The arrays are filled
 * from the subclass by RecomputeShape or borrowed through TakeShape, and m_shape points to
 * whichever is in use. Both also restart every node's state and have to run inside a model reset,
 * which ShapeChanged supplies itself. Labels, pictures and item data are not stored here but asked
 * of the subclass each time.
 */
#include "controls/CStateTreeModel.h"

#include <QIcon>

void CStateTreeModel::ShapeChanged(int state)
{
    beginResetModel();
    RecomputeShape(state);
    endResetModel();
}

void CStateTreeModel::RecomputeShape(int state)
{
    const size_t count = static_cast<size_t>(NodeCount());
    StateTreeShape& shape = m_ownShape;
    // Needed after a TakeShape, which left the pointer on a shape owned elsewhere.
    m_shape = &shape;
    // Parent and row are not cleared, only written for nodes reached through Child. IndexOf and
    // ParentOf are therefore meaningful for shown nodes only.
    shape.parent.resize(count);
    shape.row.resize(count);
    shape.firstChild.assign(count, 0);
    shape.childCount.assign(count, 0);
    shape.hasChildren.assign(count, 0);
    shape.children.clear();
    shape.top.clear();
    m_state.assign(count, static_cast<uint8_t>(state));
    // Node by node rather than from the top down: memory in order, and no stack however deep
    // the tree. A node that is not shown has no children, or children nobody reaches.
    const int top = ChildCount(kTop);
    for (int r = 0; r < top; ++r) {
        // Used as an array index without a check: Child has to answer a number from 0 to
        // NodeCount() - 1.
        const int child = Child(kTop, r);
        shape.top.push_back(child);
        shape.parent[static_cast<size_t>(child)] = kTop;
        shape.row[static_cast<size_t>(child)] = r;
    }
    for (int node = 0; node < static_cast<int>(count); ++node) {
        const int children = ChildCount(node);
        // Taken before the children are added, so it is where this node's run begins. If node 0
        // has children 3 and 4 and node 1 has child 5, children is {3, 4, 5}, firstChild is 0 and
        // 2, and childCount is 2 and 1.
        shape.firstChild[static_cast<size_t>(node)] = static_cast<int>(shape.children.size());
        shape.childCount[static_cast<size_t>(node)] = children;
        shape.hasChildren[static_cast<size_t>(node)] = children > 0;
        for (int r = 0; r < children; ++r) {
            const int child = Child(node, r);
            shape.children.push_back(child);
            shape.parent[static_cast<size_t>(child)] = node;
            shape.row[static_cast<size_t>(child)] = r;
        }
    }
}

void CStateTreeModel::TakeShape(const StateTreeShape& shape, int state)
{
    m_ownShape = StateTreeShape();  // its room is not needed while another shape is shown
    // Only the address is kept, so the caller's shape has to stay alive as long as it is shown.
    m_shape = &shape;
    m_state.assign(shape.parent.size(), static_cast<uint8_t>(state));
}

QModelIndex CStateTreeModel::IndexOf(int node) const
{
    // kTop fails this test too and gives the invalid index, which is just what parent() has to
    // answer for a top item.
    if (node < 0 || node >= static_cast<int>(m_shape->row.size())) return QModelIndex();
    return createIndex(m_shape->row[static_cast<size_t>(node)], 0, static_cast<quintptr>(node));
}

QModelIndex CStateTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const int node = NodeOf(parent);
    // A childless node has a count of 0, so every row is refused before ShownChild reads the
    // arrays.
    if (column != 0 || row < 0 || row >= ShownCount(node)) return QModelIndex();
    return createIndex(row, 0, static_cast<quintptr>(ShownChild(node, row)));
}

QModelIndex CStateTreeModel::parent(const QModelIndex& child) const
{
    const int node = NodeOf(child);
    if (node == kTop) return QModelIndex();
    return IndexOf(m_shape->parent[static_cast<size_t>(node)]);
}

int CStateTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.isValid() && parent.column() != 0) return 0;
    return ShownCount(NodeOf(parent));
}

int CStateTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool CStateTreeModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid()) return !m_shape->top.empty();
    return parent.column() == 0 && m_shape->hasChildren[static_cast<size_t>(NodeOf(parent))];
}

Qt::ItemFlags CStateTreeModel::flags(const QModelIndex& index) const
{
    // What the base class gives, without its call: the view asks several times per row it lays out.
    if (!index.isValid() || index.model() != this) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() != 0 || !m_shape->hasChildren[static_cast<size_t>(NodeOf(index))])
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QVariant CStateTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const int node = NodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Label(node);
    case kItemDataRole: return ItemData(node);
    case kPictureRole: {
        const int picture = Picture(node);
        // No picture is an empty QVariant rather than -1, so a caller can test it with isValid().
        return picture >= 0 ? QVariant(picture) : QVariant();
    }
    case kStateRole: return State(node);
    case Qt::DecorationRole: {
        const int picture = Picture(node);
        // An index beyond the icon list shows nothing here, though kPictureRole still reports it.
        if (!m_icons || picture < 0 || picture >= static_cast<int>(m_icons->size())) return QVariant();
        return (*m_icons)[static_cast<size_t>(picture)];
    }
    default: return QVariant();
    }
}

bool CStateTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) return false;
    const int node = NodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: SetLabel(node, value.toString()); break;
    // The reverse of data(): an empty value removes the picture.
    case kPictureRole: SetPicture(node, value.isValid() ? value.toInt() : -1); break;
    case kStateRole: SetStateQuiet(node, value.toInt()); break;
    // Other roles, kItemDataRole among them, cannot be set and cause no signal.
    default: return false;
    }
    // This signal per item is what SetStateQuiet leaves out; code that changes many nodes calls
    // that one and repaints once afterwards.
    emit dataChanged(index, index, {role});
    return true;
}

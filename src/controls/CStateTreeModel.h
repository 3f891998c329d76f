// The state tree's items as plain numbered nodes instead of item objects: a subclass supplies
// the shape (each node's children, node -1 standing for the invisible top) and the content
// (label, picture, item data); the model keeps each node's state image and where it is shown.
// A million items cost a few arrays, and a new shape is one model reset. The view's questions
// about the shape (a million of them per layout) are answered from the arrays, without a call to
// the subclass.
#pragma once

#include <QAbstractItemModel>
#include <cstdint>
#include <vector>

#include "controls/StateCheckLogic.h"
#include "controls/StateTreeShape.h"

constexpr int kItemDataRole = Qt::UserRole;
constexpr int kPictureRole = Qt::UserRole + 1;  // index into the owner's picture list
constexpr int kStateRole = Qt::UserRole + 2;    // state image index 0-5

class CStateTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kTop = -1;  // the parent of the top items

    explicit CStateTreeModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

    // --- what a subclass supplies; nodes are numbered 0 .. NodeCount() - 1 ---
    virtual int NodeCount() const = 0;
    // The shape, read when it changes (node may be kTop).
    virtual int ChildCount(int node) const = 0;
    virtual int Child(int node, int row) const = 0;
    virtual QString Label(int node) const = 0;
    virtual int Picture(int node) const = 0;  // -1: none
    virtual QVariant ItemData(int node) const { return QVariant(); }
    virtual void SetLabel(int node, const QString& label) {}
    virtual void SetPicture(int node, int picture) {}

    // --- the model's own ---
    // After the subclass changed its shape: every shown node gets state, and views start anew.
    void ShapeChanged(int state);
    int State(int node) const { return m_state[static_cast<size_t>(node)]; }
    void SetStateQuiet(int node, int state) { m_state[static_cast<size_t>(node)] = static_cast<uint8_t>(state); }
    int ParentOf(int node) const { return m_shape->parent[static_cast<size_t>(node)]; }
    QModelIndex IndexOf(int node) const;
    static int NodeOf(const QModelIndex& index)
    {
        return index.isValid() ? static_cast<int>(index.internalId()) : kTop;
    }
    // The icons DecorationRole shows, by picture index; the list must outlive the model's use.
    void SetIcons(const std::vector<QIcon>* icons) { m_icons = icons; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    // A node without children says it never has any, so that the view skips asking about its
    // expansion for every row it lays out.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    // ShapeChanged without the reset around it, for a subclass that changes its shape inside
    // its own reset.
    void RecomputeShape(int state);
    // The same from a shape the subclass knows already, which must be the one ChildCount and
    // Child give and stay as it is until the next reset: read in place, it costs neither a pass
    // over a million nodes nor a copy of them.
    void TakeShape(const StateTreeShape& shape, int state);

private:
    int ShownCount(int node) const
    {
        return node == kTop ? static_cast<int>(m_shape->top.size())
                            : m_shape->childCount[static_cast<size_t>(node)];
    }
    int ShownChild(int node, int row) const
    {
        const auto r = static_cast<size_t>(row);
        return node == kTop
                   ? m_shape->top[r]
                   : m_shape->children[static_cast<size_t>(m_shape->firstChild[static_cast<size_t>(node)]) + r];
    }

    StateTreeShape m_ownShape;                    // as RecomputeShape found it
    const StateTreeShape* m_shape = &m_ownShape;  // the one shown
    std::vector<uint8_t> m_state;
    const std::vector<QIcon>* m_icons = nullptr;
};

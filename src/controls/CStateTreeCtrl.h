// A tree whose items carry a drawn three-state check box (state image 0-5 in Qt::UserRole + 2,
// drawn in the first 16 x 16 pixels of the item's visual rectangle, before its picture), shown
// from a CStateTreeModel.
// Checking or unchecking carries the state down to the descendants and up to the ancestors
// (StateCheckLogic.h); the owner hears of the user's changes through the signals.
#pragma once

#include <QIcon>
#include <QTreeView>
#include <cstdint>
#include <vector>

#include "controls/CStateTreeModel.h"
#include "platform/ImageList.h"

constexpr int kStateImageWidth = 16;

// Where a point of the viewport lies on an item.
enum class StateTreeHit {
    Nowhere,     // no item there
    Indent,      // left of the item: indentation, lines, the expand button
    StateImage,  // the check box
    Picture,
    Label,
    Right,  // right of the label
};

// One item's state image changed by a tick or untick: the model's node number, before, after.
struct StateTreeChange {
    int node;
    uint8_t before, after;
};

class CStateTreeDelegate;
class QLabel;

class CStateTreeCtrl : public QTreeView {
    Q_OBJECT
public:
    explicit CStateTreeCtrl(QWidget* parent = nullptr);
    ~CStateTreeCtrl() override;

    // The items; the model must outlive its use (SetStateModel(nullptr) lets go of it).
    void SetStateModel(CStateTreeModel* model);
    CStateTreeModel* StateModel() const { return m_model; }
    // The owner's item pictures (kPictureRole indexes it).
    void SetPictureList(const CImageList* pictures);
    const CImageList& StateImages() const { return m_stateImages; }

    static int StateOf(const QModelIndex& item);
    static int PictureOf(const QModelIndex& item);
    // The ordinary setters: no propagation, checked is state 2 and unchecked state 1.
    static void SetCheck(const QModelIndex& item, bool checked);
    static void SetState(const QModelIndex& item, int state);

    // Sets item to checked (2) or unchecked (1), carries it down and recomputes the ancestors.
    void SetCheckState(const QModelIndex& item, bool check);
    // Every item the last SetCheckState changed (a click's included), so that an owner can give
    // each its state back.
    const std::vector<StateTreeChange>& LastCheckChanges() const { return m_lastChanges; }
    // Gives each node its state as it is, carried nowhere, telling no one; one repaint after all.
    void SetStatesExactly(const std::vector<std::pair<int, int>>& nodeStates);

    // The one hit test of the tree: the item at a viewport point and where on it the point lies.
    QModelIndex HitTest(const QPoint& viewportPos, StateTreeHit* hit) const;
    // Viewport rectangles of the parts of an item (empty when it is not laid out).
    QRect StateImageRect(const QModelIndex& item) const;
    QRect PictureRect(const QModelIndex& item) const;
    QRect LabelRect(const QModelIndex& item) const;

    // Room above the items for a bar of the owner's, inside the frame.
    void SetTopMargin(int height) { setViewportMargins(0, height, 0, 0); }

    QModelIndex SelectedItem() const;
    // Selects item (none: clears the selection) and makes it visible.
    void SelectItem(const QModelIndex& item);
    // After quiet changes of many items: one repaint and one relayout instead of one per item.
    void ItemsChanged();
    // Expands every item given with one relayout after them all, not one per item.
    void ExpandItems(const std::vector<QModelIndex>& items);
    void CollapseItems(const std::vector<QModelIndex>& items);
    // Expands every item that has children, in the one pass that lays the items out: the view
    // need not look up each item it lays out among the ones expanded.
    void ExpandEveryParent();

    // A line of text beneath the last item (empty: none), such as why a tree shows no items;
    // it is no item, and clicks go through it.
    void SetNotice(const QString& text);
    QString Notice() const;

    void reset() override;

signals:
    // The user toggled the check box of item with the mouse; checked is 1 or 0.
    void StateTreeCheckChanged(const QModelIndex& item, int checked);
    // After a left click anywhere except on the check box of a Locked or Fixed item.
    void StateTreeClicked();
    // The right button was released over the viewport (no item is selected by it).
    void StateTreeRightClicked(const QPoint& viewportPos);
    void StateTreeDoubleClicked(const QPoint& viewportPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void PlaceNotice();
    QRect ContentRect(const QModelIndex& item, int subElement) const;

    CImageList m_stateImages;
    CStateTreeModel* m_model = nullptr;
    CStateTreeDelegate* m_delegate = nullptr;
    std::vector<QIcon> m_icons;
    QLabel* m_notice = nullptr;
    std::vector<StateTreeChange> m_lastChanges;
    bool m_swallowLeft = false;  // a press on a check box: its move and release are ours too
};

// A tree whose items carry a drawn three-state check box (state image 0-5 in Qt::UserRole + 2,
// drawn in the first 16 x 16 pixels of the item's visual rectangle, before its picture).
// Checking or unchecking carries the state down to the descendants and up to the ancestors
// (StateCheckLogic.h); the owner hears of the user's changes through the signals.
#pragma once

#include <QIcon>
#include <QTreeWidget>
#include <vector>

#include "controls/StateCheckLogic.h"
#include "platform/ImageList.h"

constexpr int kItemDataRole = Qt::UserRole;
constexpr int kPictureRole = Qt::UserRole + 1;  // index into the owner's picture list
constexpr int kStateRole = Qt::UserRole + 2;    // state image index 0-5
constexpr int kStateImageWidth = 16;

// Where a point of the viewport lies on an item.
enum class StateTreeHit {
    Nowhere,     // no item there
    Indent,      // left of the item: indentation, lines, the expand button
    StateImage,  // the check box
    Picture,
    Label,
    Right,       // right of the label
};

// An item that keeps its label, picture and state in members: cheap to make in bulk, and
// changed quietly (no model signal per item) by the Quiet setters followed by ItemsChanged().
// Classes derived from it take their item type from [kType, kType + kTypeRange).
class CStateTreeItem : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;
    static constexpr int kTypeRange = 16;
    explicit CStateTreeItem(int type = kType) : QTreeWidgetItem(type) {}
    static CStateTreeItem* Cast(QTreeWidgetItem* item)
    {
        return item && item->type() >= kType && item->type() < kType + kTypeRange
                   ? static_cast<CStateTreeItem*>(item)
                   : nullptr;
    }
    static const CStateTreeItem* Cast(const QTreeWidgetItem* item)
    {
        return Cast(const_cast<QTreeWidgetItem*>(item));
    }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

    const QString& Label() const { return m_label; }
    int Picture() const { return m_picture; }
    int State() const { return m_state; }
    void SetLabelQuiet(QString label) { m_label = std::move(label); }
    void SetPictureQuiet(int picture) { m_picture = picture; }
    void SetStateQuiet(int state) { m_state = state; }

private:
    QString m_label;
    int m_picture = -1;
    int m_state = StateNone;
};

class CStateTreeDelegate;

class CStateTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CStateTreeCtrl(QWidget* parent = nullptr);
    ~CStateTreeCtrl() override;

    // The owner's item pictures (kPictureRole indexes it); the list must outlive the tree.
    void SetPictureList(const CImageList* pictures);
    QIcon PictureIcon(int index) const;
    const CImageList& StateImages() const { return m_stateImages; }

    static int StateOf(const QTreeWidgetItem* item);
    static int PictureOf(const QTreeWidgetItem* item);
    // The ordinary setters: no propagation, checked is state 2 and unchecked state 1.
    static void SetCheck(QTreeWidgetItem* item, bool checked);
    static void SetState(QTreeWidgetItem* item, int state);
    static void SetPicture(QTreeWidgetItem* item, int picture);

    // Sets item to checked (2) or unchecked (1), carries it down and recomputes the ancestors.
    void SetCheckState(QTreeWidgetItem* item, bool check);

    // The one hit test of the tree: the item at a viewport point and where on it the point lies.
    QTreeWidgetItem* HitTest(const QPoint& viewportPos, StateTreeHit* hit) const;
    // Viewport rectangles of the parts of an item (empty when it is not laid out).
    QRect StateImageRect(const QTreeWidgetItem* item) const;
    QRect PictureRect(const QTreeWidgetItem* item) const;
    QRect LabelRect(const QTreeWidgetItem* item) const;

    QTreeWidgetItem* SelectedItem() const;
    // Selects item (none: clears the selection) and makes it visible.
    void SelectItem(QTreeWidgetItem* item);
    // After quiet changes of many items: one repaint and one relayout instead of one per item.
    void ItemsChanged();

signals:
    // The user toggled the check box of item with the mouse; checked is 1 or 0.
    void StateTreeCheckChanged(QTreeWidgetItem* item, int checked);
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

private:
    QRect ContentRect(const QTreeWidgetItem* item, int subElement) const;

    CImageList m_stateImages;
    CStateTreeDelegate* m_delegate = nullptr;
    std::vector<QIcon> m_icons;
    bool m_swallowLeft = false;  // a press on a check box: its move and release are ours too
};

// The water manager's tree: a plain tree whose label editing starts only when its owner allows
// it, and whose editor hands the typed text to the owner instead of taking it as the label.
#pragma once

#include <QPointer>
#include <QTreeWidget>
#include <functional>
#include <string>
#include "controls/TrailingTextDelegate.h"

#include <QIcon>

// The label as the module's GBK bytes, kept beside the DisplayRole for labels that do not
// survive the round trip through QString (invalid GBK bytes).
constexpr int kWaterLabelGbkRole = Qt::UserRole + 3;

// The item's label as GBK: the bytes it was made from.
std::string WaterItemLabel(const QTreeWidgetItem* item);

// An item of the water tree: Qt::UserRole its kind, Qt::UserRole + 1 its picture index (and the
// picture as its decoration), answered from members so a tree of many items stays light.
class CWaterTreeItem : public QTreeWidgetItem {
public:
    CWaterTreeItem(const std::string& label, int kind, int image, const QIcon& icon);
    QVariant data(int column, int role) const override;

private:
    int m_kind;
    int m_image;
    QIcon m_icon;
    QByteArray m_rawLabel;  // only when the label does not survive FromGbk/ToGbk
};

class CWaterTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CWaterTree(QWidget* parent);

    // Asked when label editing would begin; false refuses it (the item is selected instead).
    std::function<bool(QTreeWidgetItem*)> canBeginLabelEdit;
    // Label editing ended with the editor's text; the label itself is not changed.
    std::function<void(QTreeWidgetItem*, const QString&)> labelEditEnded;
    // Label editing ended without a commit (Escape).
    std::function<void()> labelEditCancelled;

    // Items h + h div 4 high, where h is the height the style gives them.
    void SetTallerItems(bool taller);
    bool IsEditingLabel() const;
    QLineEdit* LabelEditor() const;
    QTreeWidgetItem* ItemFromIndex(const QModelIndex& index) const { return itemFromIndex(index); }
    QModelIndex IndexFromItem(QTreeWidgetItem* item) const { return indexFromItem(item); }
    // The item whose picture or label is at pos (viewport coordinates); the indentation and the
    // expand buttons left of it do not count.
    QTreeWidgetItem* HitTest(const QPoint& pos) const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class CWaterTreeDelegate;
    class CWaterTreeDelegate* m_delegate;
};

class CWaterTreeDelegate : public TrailingTextDelegate {
    Q_OBJECT
public:
    explicit CWaterTreeDelegate(CWaterTree* tree);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    bool m_taller = false;
    mutable QPointer<QWidget> m_editor;

private:
    CWaterTree* m_tree;
};

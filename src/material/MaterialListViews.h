// The views of the material list (icons and report) and the delegate behind in-place renaming.
// They know no window: they report label edits and drags by signals, and ask a callback whether
// a drag may start.
#pragma once

#include <QListView>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>

// Edits an item's label with the view's own line edit. Whatever ends the edit (Enter, Escape,
// focus loss), it reports the text the box held then, and the listener decides what happens.
class MaterialLabelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MaterialLabelDelegate(QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // An item no wider than this (0: as wide as its label needs); a longer label is elided.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void SetMaxWidth(int pixels) { m_maxWidth = pixels; }

signals:
    // The editor opens on row.
    void labelEditBegun(int row) const;
    // The editor on row (showing material id when it opened) closed holding text.
    void labelEditEnded(int row, int id, const QString& text) const;
    // The editor closed after its item went away.
    void labelEditCancelled() const;

protected:
    // Enter ends the edit at once (Qt's own delegate does it a turn of the event loop later).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_maxWidth = 0;
};

// Both views carry the manager's "viewMode" (0 big icons, 1 small icons, 2 report). It shadows
// QListView's own property of that name, whose values mean something else. Each starts a drag of
// the material under the press only when its "may drag" callback allows it.
class MaterialIconView : public QListView {
    Q_OBJECT
    Q_PROPERTY(int viewMode READ ManagerViewMode WRITE SetManagerViewMode)
public:
    explicit MaterialIconView(QWidget* parent);
    int ManagerViewMode() const { return m_viewMode; }
    void SetManagerViewMode(int mode) { m_viewMode = mode; }
    void SetMayDrag(std::function<bool()> mayDrag) { m_mayDrag = std::move(mayDrag); }
    // Small icons stand in columns as wide as their widest label; each item is drawn, hit and
    // edited only as wide as its own label needs.
    QRect visualRect(const QModelIndex& index) const override;

signals:
    void dragStarted(int row);
    void dragFinished();  // not when the view went away during the drag

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    std::function<bool()> m_mayDrag;
    int m_viewMode = 0;
};

class MaterialReportView : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(int viewMode READ ManagerViewMode WRITE SetManagerViewMode)
public:
    explicit MaterialReportView(QWidget* parent);
    int ManagerViewMode() const { return m_viewMode; }
    void SetManagerViewMode(int mode) { m_viewMode = mode; }
    void SetMayDrag(std::function<bool()> mayDrag) { m_mayDrag = std::move(mayDrag); }

signals:
    void dragStarted(int row);
    void dragFinished();  // not when the view went away during the drag

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    std::function<bool()> m_mayDrag;
    int m_viewMode = 2;
};

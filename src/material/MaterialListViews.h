// The views of the material list (icons and report) and the delegate behind in-place renaming.
#pragma once

#include <QListView>
#include <QStyledItemDelegate>
#include <QTreeView>

class CDlgFaceStyleManager;

// Edits an item's label with the view's own line edit; whatever ends the edit (Enter, Escape,
// focus loss), the manager gets the text the box held then and decides what happens.
class MaterialLabelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MaterialLabelDelegate(CDlgFaceStyleManager* manager, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // An item no wider than this (0: as wide as its label needs); a longer label is elided.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void SetMaxWidth(int pixels) { m_maxWidth = pixels; }

protected:
    // Enter ends the edit at once (Qt's own delegate does it a turn of the event loop later).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDlgFaceStyleManager* m_manager;
    int m_maxWidth = 0;
};

// Starts a drag of the material under the press only when the manager allows it.
void StartMaterialDrag(QAbstractItemView* view, CDlgFaceStyleManager* manager);

// Both views carry the manager's "viewMode" (0 big icons, 1 small icons, 2 report). It shadows
// QListView's own property of that name, whose values mean something else.
class MaterialIconView : public QListView {
    Q_OBJECT
    Q_PROPERTY(int viewMode READ ManagerViewMode WRITE SetManagerViewMode)
public:
    MaterialIconView(CDlgFaceStyleManager* manager, QWidget* parent);
    int ManagerViewMode() const { return m_viewMode; }
    void SetManagerViewMode(int mode) { m_viewMode = mode; }
    // Small icons stand in columns as wide as their widest label; each item is drawn, hit and
    // edited only as wide as its own label needs.
    QRect visualRect(const QModelIndex& index) const override;

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    CDlgFaceStyleManager* m_manager;
    int m_viewMode = 0;
};

class MaterialReportView : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(int viewMode READ ManagerViewMode WRITE SetManagerViewMode)
public:
    MaterialReportView(CDlgFaceStyleManager* manager, QWidget* parent);
    int ManagerViewMode() const { return m_viewMode; }
    void SetManagerViewMode(int mode) { m_viewMode = mode; }

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    CDlgFaceStyleManager* m_manager;
    int m_viewMode = 2;
};

// Tree control 10006 of the scheme manager. Labels are edited only while a command has started
// an edit; the end of an edit is reported once, with the typed text (empty when the edit was
// abandoned with Escape).
#pragma once

#include <QTreeWidget>

#include <string>
#include <vector>

#include "platform/ImageList.h"

// Item roles beyond the shared ones: the exact GBK name the item stands for.
constexpr int kSchemeNameRole = Qt::UserRole + 2;

// An item of the scheme tree. Its label, item data, picture and exact name are plain members
// behind the usual roles (a tree of 100,000 items is built without a list of role values per item).
class CSchemeTreeItem : public QTreeWidgetItem {
public:
    CSchemeTreeItem(const std::string& label, const std::string& name, int data, int picture,
                    const std::vector<QIcon>* icons);
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

private:
    QString m_label;
    std::string m_name;
    int m_data;
    int m_picture;
    const std::vector<QIcon>* m_icons;
};

class CSchemeTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit CSchemeTreeWidget(QWidget* parent = nullptr);
    ~CSchemeTreeWidget() override;

    // The pictures items show by their picture index.
    void SetImages(const CImageList& images);

    void BeginLabelEdit(QTreeWidgetItem* item);
    void DisallowLabelEdit();
    bool IsLabelEditing() const { return m_editItem != nullptr; }
    QTreeWidgetItem* LabelEditItem() const { return m_editItem; }
    // Ends a running edit as Enter does, keeping the typed text.
    void FinishLabelEdit();
    // The item whose picture or label lies under the point (viewport coordinates), or null.
    QTreeWidgetItem* ItemAtContent(const QPoint& viewportPos) const;

    CSchemeTreeItem* NewItem(const std::string& label, const std::string& name, int itemData, int picture) const;

signals:
    void LabelEditEnded(QTreeWidgetItem* item, const QString& text);
    // The right button was released over the tree; item is the one under the point (or null).
    void RightButtonReleased(QTreeWidgetItem* item, const QPoint& globalPos);

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<QIcon> m_icons;
    QTreeWidgetItem* m_editItem = nullptr;
    QString m_committedText;
    bool m_committed = false;
};

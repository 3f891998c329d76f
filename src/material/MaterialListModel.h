// The material list's items, shared by the icon, small icon and report views: one row per item,
// its text (the material name), its item data (the id), its picture index into both image lists,
// the report columns 1-4, and column 5 with the count of the scene's nodes that use it (also in
// its tooltip).
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <vector>

#include "material/MaterialReportText.h"

class CImageList;

struct MaterialListRow {
    std::string name;  // GBK, exactly as the library holds it
    int id = -1;
    int image = -1;
    MaterialReportColumns columns;
};

// The mime type a dragged material travels under; the data is its id in decimal.
extern const char* const kMaterialIdMimeType;
// The id carried by mime data, or -1.
class QMimeData;
int MaterialIdFromMime(const QMimeData* data);

class MaterialListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MaterialListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The list never takes an edited text over: the manager decides what a rename does.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    // The report's header click: the rows themselves move (with their ids and pictures), so every
    // view and every command sees the sorted order. Column -1 keeps the order there is. Names
    // and texts compare as GBK bytes with Latin letters folded, dates and sizes as numbers; equal
    // rows keep their order. Rows added later are sorted in too.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int SortColumn() const { return m_sortColumn; }
    static constexpr int kUseColumn = 5;
    // Where the use counts come from (by material name); the list asks at each showing.
    void SetUseCounts(std::function<int(const std::string&)> useCount);
    // Whether column 5 shows the counts (the report view is the one shown): a view laying out
    // its rows unseen asks for nothing. A tooltip asks when it is shown.
    void SetCountsShown(bool shown);
    // The counts changed: shown again, and the rows sorted again when sorted by them.
    void UseCountsChanged();

    int Count() const { return static_cast<int>(m_rows.size()); }
    const MaterialListRow& Row(int row) const { return m_rows[static_cast<size_t>(row)]; }
    void Clear();
    void Append(const MaterialListRow& row);
    void Append(std::vector<MaterialListRow>& rows);  // moves them in, one insertion
    void Remove(int row);
    void SetName(int row, const std::string& name);
    void SetColumns(int row, const MaterialReportColumns& columns);
    // After picture p was removed from the image lists: every later index moves down by one.
    void LowerImagesAbove(int p);
    // Picture p of the image lists was redrawn.
    void ImageChanged(int p);

    void SetImageLists(const CImageList* big, const CImageList* small);
    void SetBigImages(bool big);  // the big icon view shows the big list, the others the small
    void SetEditable(bool editable);
    void SetDraggable(bool draggable);

private:
    void ApplySort();
    int UseCount(const std::string& name) const;

    std::vector<MaterialListRow> m_rows;
    const CImageList* m_big = nullptr;
    const CImageList* m_small = nullptr;
    bool m_bigImages = true;
    bool m_editable = true;
    bool m_draggable = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::function<int(const std::string&)> m_useCount;
    bool m_countsShown = false;
};

/*
 * Holds the material rows and serves them to the views as a table: name and picture in column 0,
 * file details and use count behind it. Views read through data(), while changes come in through
 * the setters, which signal what must be redrawn. A chosen sort reorders the stored rows
 * themselves, so a row number is good only until the next sort or removal. Pictures and use counts
 * are not stored here but fetched through the image list pointers and a callback set from outside.
 */
#include "material/MaterialListModel.h"

#include <QMimeData>
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/GbkText.h"
#include "platform/ImageList.h"
#include "platform/ToolkitTranslation.h"

const char* const kMaterialIdMimeType = "application/x-qorvexa-material-id";

// Gives -1 for null data, for another format and for content that is not an integer, so callers
// need one test only.
int MaterialIdFromMime(const QMimeData* data)
{
    if (!data || !data->hasFormat(QLatin1String(kMaterialIdMimeType))) return -1;
    bool ok = false;
    const int id = data->data(QLatin1String(kMaterialIdMimeType)).toInt(&ok);
    return ok ? id : -1;
}

namespace {
const char* const kHeaders[] = {TR_NOOP("文件"), TR_NOOP("修改日期"), TR_NOOP("文件后缀"),
                                TR_NOOP("大小"), TR_NOOP("图片状态"), TR_NOOP("使用")};
constexpr int kColumns = static_cast<int>(sizeof kHeaders / sizeof kHeaders[0]);
}  // namespace

MaterialListModel::MaterialListModel(QObject* parent) : QAbstractTableModel(parent) {}

// A table has no rows beneath its cells, hence 0 for a valid parent.
int MaterialListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int MaterialListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant MaterialListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count()) return QVariant();
    const MaterialListRow& r = Row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case 0: return FromGbk(r.name);
        case 1: return FromGbk(r.columns.modified);
        case 2: return FromGbk(r.columns.extension);
        case 3: return FromGbk(r.columns.size);
        case 4: return FromGbk(r.columns.state);
        // Hidden counts take the same path as a negative count: the cell stays empty instead of
        // showing a number.
        case kUseColumn: {
            const int count = m_countsShown ? UseCount(r.name) : -1;
            return count < 0 ? QVariant() : QVariant(count);
        }
        }
        break;
    case Qt::ToolTipRole:
        if (index.column() == 0 && m_useCount)
            return FromGbk(r.name + "\n" + TrGbkArg(TR_NOOP("使用：%1"), {std::to_string(UseCount(r.name))}));
        break;
    case Qt::DecorationRole:
        // The picture is found by the row's image number, not its position, since sorting moves
        // rows but not pictures. An image number outside the list gives no picture.
        if (index.column() == 0) {
            const CImageList* list = m_bigImages ? m_big : m_small;
            if (list && r.image >= 0 && r.image < list->Count()) return list->Pixmap(r.image);
        }
        break;
    // Id and image number are answered for every column, so any cell of a row will do to ask for
    // them.
    case Qt::UserRole: return r.id;
    case Qt::UserRole + 1: return r.image;
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant() : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return QVariant();
}

QVariant MaterialListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return QVariant();
    if (role == Qt::DisplayRole) return Tr(kHeaders[section]);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

Qt::ItemFlags MaterialListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_editable && index.column() == 0) f |= Qt::ItemIsEditable;
    if (m_draggable) f |= Qt::ItemIsDragEnabled;
    return f;
}

// Refuses every edit that comes through the model interface, even where flags() allows an editor
// to open; a name changes through SetName instead.
bool MaterialListModel::setData(const QModelIndex&, const QVariant&, int) { return false; }

QStringList MaterialListModel::mimeTypes() const { return {QLatin1String(kMaterialIdMimeType)}; }

// Yields one material however many cells are selected. The caller owns the returned object; null,
// when no index is usable, means there is nothing to drag.
QMimeData* MaterialListModel::mimeData(const QModelIndexList& indexes) const
{
    // The material dragged is the item the drag began on (the first of the indexes).
    for (const QModelIndex& i : indexes) {
        if (!i.isValid() || i.row() >= Count()) continue;
        auto* data = new QMimeData;
        data->setData(QLatin1String(kMaterialIdMimeType), QByteArray::number(Row(i.row()).id));
        data->setText(FromGbk(Row(i.row()).name));
        return data;
    }
    return nullptr;
}

Qt::DropActions MaterialListModel::supportedDragActions() const { return Qt::CopyAction; }

// A column outside the table turns sorting off: the rows then stay in the order they have, and
// later appends go to the end.
void MaterialListModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column >= 0 && column < kColumns ? column : -1;
    m_sortOrder = order;
    ApplySort();
}

namespace {
// A row's place in a column's order: a number for dates and sizes (a row whose file was not
// described comes first), folded GBK bytes for the texts.
struct SortKey {
    // Each column fills just one of the two fields; the other stays equal in all keys, so KeyLess
    // decides by the one filled.
    int64_t number = 0;
    std::string text;
};

SortKey KeyOf(const MaterialListRow& r, int column, int useCount)
{
    SortKey k;
    // A negative byte count marks a row without file details. Its date key INT64_MIN precedes even
    // dates before 1970, and its size key -1 precedes an empty file's 0.
    const bool described = r.columns.bytes >= 0;
    switch (column) {
    case 0: k.text = FoldLatinCase(r.name); break;
    case 1: k.number = described ? static_cast<int64_t>(r.columns.modifiedTime) : INT64_MIN; break;
    case 2: k.text = FoldLatinCase(r.columns.extension); break;
    case 3: k.number = described ? r.columns.bytes : -1; break;
    case MaterialListModel::kUseColumn: k.number = useCount; break;
    default: k.text = r.columns.state; break;
    }
    return k;
}

bool KeyLess(const SortKey& a, const SortKey& b)
{
    if (a.number != b.number) return a.number < b.number;
    return a.text < b.text;  // std::string compares bytes as unsigned
}
}  // namespace

// Sorts row numbers first and moves the rows only if their order changes. Names c, a, b give order
// {1, 2, 0} (new place to old row) and newRow {2, 0, 1} (old row to new place).
void MaterialListModel::ApplySort()
{
    if (m_sortColumn < 0 || m_rows.size() < 2) return;
    // Keys are built once per row, so the use count callback is not run for every comparison.
    std::vector<SortKey> keys;
    keys.reserve(m_rows.size());
    for (const MaterialListRow& r : m_rows)
        keys.push_back(KeyOf(r, m_sortColumn, m_sortColumn == kUseColumn ? UseCount(r.name) : 0));
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    std::stable_sort(order.begin(), order.end(), [&keys, descending](int a, int b) {
        const SortKey& ka = keys[static_cast<size_t>(a)];
        const SortKey& kb = keys[static_cast<size_t>(b)];
        // Descending swaps the operands rather than negating the result, which keeps the
        // comparison strict and leaves equal rows in their present order.
        return descending ? KeyLess(kb, ka) : KeyLess(ka, kb);
    });
    if (std::is_sorted(order.begin(), order.end())) return;

    // Must come before the persistent indexes are read, because views may create some in answer to
    // this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(order.size());
    for (size_t i = 0; i < order.size(); ++i) newRow[static_cast<size_t>(order[i])] = static_cast<int>(i);
    // The selection and the current item move with their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.push_back(i.isValid() && i.row() < Count() ? index(newRow[static_cast<size_t>(i.row())], i.column())
                                                         : QModelIndex());
    std::vector<MaterialListRow> sorted;
    sorted.reserve(m_rows.size());
    for (int r : order) sorted.push_back(std::move(m_rows[static_cast<size_t>(r)]));
    m_rows = std::move(sorted);
    // Has to happen before layoutChanged, when views look up their selection and current item
    // again.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void MaterialListModel::Clear()
{
    if (m_rows.empty()) return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// The sort waits until the insertion is closed, as the two kinds of change must not nest.
// Afterwards the new row need not be the last one.
void MaterialListModel::Append(const MaterialListRow& row)
{
    const int at = Count();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(row);
    endInsertRows();
    ApplySort();
}

// One insertion and one sort serve the whole batch. The last row number is inclusive: 3 rows added
// to 5 are announced as 5 to 7. The caller's vector is left empty.
void MaterialListModel::Append(std::vector<MaterialListRow>& rows)
{
    if (rows.empty()) return;
    const int at = Count();
    beginInsertRows(QModelIndex(), at, at + static_cast<int>(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (MaterialListRow& r : rows) m_rows.push_back(std::move(r));
    endInsertRows();
    rows.clear();
    ApplySort();
}

// Leaves the image numbers of the other rows alone; LowerImagesAbove adjusts those when a picture
// goes. Removal keeps the order, so no sort is needed.
void MaterialListModel::Remove(int row)
{
    if (row < 0 || row >= Count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// Does not sort again, so the row number still means the same item after the call.
void MaterialListModel::SetName(int row, const std::string& name)
{
    if (row < 0 || row >= Count()) return;
    m_rows[static_cast<size_t>(row)].name = name;
    emit dataChanged(index(row, 0), index(row, 0));
}

void MaterialListModel::SetColumns(int row, const MaterialReportColumns& columns)
{
    if (row < 0 || row >= Count()) return;
    m_rows[static_cast<size_t>(row)].columns = columns;
    emit dataChanged(index(row, 1), index(row, 4));
}

// Closes the gap left by picture p: with p = 1, images 0, 2, 3 become 0, 1, 2.
void MaterialListModel::LowerImagesAbove(int p)
{
    for (MaterialListRow& r : m_rows)
        if (r.image > p) --r.image;
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(Count() - 1, 0));
}

void MaterialListModel::ImageChanged(int p)
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[static_cast<size_t>(i)].image == p) emit dataChanged(index(i, 0), index(i, 0));
}

// Only the pointers are kept, so the lists must outlive their use by data(); null shows no
// pictures.
void MaterialListModel::SetImageLists(const CImageList* big, const CImageList* small)
{
    m_big = big;
    m_small = small;
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(Count() - 1, 0));
}

void MaterialListModel::SetBigImages(bool big)
{
    if (m_bigImages == big) return;
    m_bigImages = big;
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(Count() - 1, 0));
}

void MaterialListModel::SetEditable(bool editable) { m_editable = editable; }
void MaterialListModel::SetDraggable(bool draggable) { m_draggable = draggable; }

int MaterialListModel::UseCount(const std::string& name) const { return m_useCount ? m_useCount(name) : 0; }

void MaterialListModel::SetCountsShown(bool shown)
{
    if (shown == m_countsShown) return;
    m_countsShown = shown;
    UseCountsChanged();
}

void MaterialListModel::SetUseCounts(std::function<int(const std::string&)> useCount)
{
    m_useCount = std::move(useCount);
    UseCountsChanged();
}

// The range spans column 0, whose tool tip holds the count, to the use column. Rows move only when
// they are sorted by that count.
void MaterialListModel::UseCountsChanged()
{
    if (Count() == 0) return;
    emit dataChanged(index(0, 0), index(Count() - 1, kUseColumn), {Qt::DisplayRole, Qt::ToolTipRole});
    if (m_sortColumn == kUseColumn) ApplySort();
}

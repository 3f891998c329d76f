/*
 * Logged calls and notes gather in m_new, and Update, started by a single-shot timer, moves them
 * into m_shown between the signals a Qt model owes its views. AddCall is the exception: it may
 * raise the count of the last shown row in place, leaving m_newestChanged for Update to announce.
 * Only Update and Clear add or remove shown rows, so row numbers hold between them. All times come
 * from m_clock, both the stamps on the lines and the pacing of updates.
 */
#include "app/CallLogModel.h"

#include <QDateTime>
#include <algorithm>
#include <iterator>

#include "app/DemoText.h"

namespace {
const QString& Arrow()
{
    static const QString arrow = T(") → ");
    return arrow;
}

// 1000000 → "1,000,000"
QString Grouped(qint64 n)
{
    QString digits = QString::number(n);
    // Works from the right, so the places still to come don't shift: 1234567 gets a comma at 4,
    // then at 1. Stopping above 0 keeps "123" from becoming ",123".
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return digits;
}
}  // namespace

CallLogModel::CallLogModel(QObject* parent)
    : QAbstractListModel(parent), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CallLogModel::Update);
}

bool CallLogModel::FoldsInto(const char* operation) const
{
    const Line* newest = Newest();
    return newest && newest->operation == QLatin1String(operation);
}

const CallLogModel::Line* CallLogModel::Newest() const
{
    if (!m_new.empty()) return &m_new.back();
    return m_shown.empty() ? nullptr : &m_shown.back();
}

void CallLogModel::AddCall(const QString& operation, const QString& arguments, const QString& result)
{
    const qint64 now = m_clock();
    if (FoldsInto(operation)) {
        Line& newest = m_new.empty() ? m_shown.back() : m_new.back();
        ++newest.count;
        newest.lastMs = now;
        // A line still in m_new needs no flag, as its final count goes out when it is inserted.
        if (m_new.empty()) m_newestChanged = true;
        ScheduleUpdate();
        return;
    }
    Append(Line{now, now, operation, operation + QLatin1Char('(') + arguments + Arrow() + result, 1});
}

bool CallLogModel::FoldsInto(const QString& operation) const
{
    const Line* newest = Newest();
    return newest && !operation.isEmpty() && newest->operation == operation;
}

void CallLogModel::AddLine(const QString& text)
{
    const qint64 now = m_clock();
    Append(Line{now, now, QString(), text, 1});
}

void CallLogModel::Append(Line line)
{
    // Names are kept even if their lines are dropped later; Update announces them after the rows.
    if (!line.operation.isEmpty() && !m_operations.contains(line.operation)) m_operations.append(line.operation);
    m_new.push_back(std::move(line));
    // New lines beyond the cap push out every shown one anyway: drop the oldest new ones now,
    // so a burst between two updates holds no more than the cap.
    if (m_new.size() > size_t(m_cap)) m_new.pop_front();
    ScheduleUpdate();
}

void CallLogModel::ScheduleUpdate()
{
    if (m_timer.isActive()) return;
    const qint64 since = m_clock() - m_lastUpdateMs;
    // 30 ms after the last update this waits 70 ms, after 500 ms it waits 0. The upper bound
    // matters when the clock is set back: since is then negative, and the wait would grow without
    // limit.
    m_timer.start(int(std::clamp<qint64>(kUpdateIntervalMs - since, 0, kUpdateIntervalMs)));
}

void CallLogModel::Update()
{
    m_lastUpdateMs = m_clock();
    while (m_new.size() > size_t(m_cap)) m_new.pop_front();  // the cap may have shrunk
    // With a cap of 5, 4 shown and 3 new lines, the excess is 2: rows 0 and 1 go, and 2 + 3
    // remain.
    const size_t total = m_shown.size() + m_new.size();
    const size_t excess = total > size_t(m_cap) ? total - size_t(m_cap) : 0;  // at most the shown rows
    if (excess > 0) {
        beginRemoveRows(QModelIndex(), 0, int(excess) - 1);
        m_shown.erase(m_shown.begin(), m_shown.begin() + qptrdiff(excess));
        endRemoveRows();
    }
    // Must come after the removal and before the insertion: rows leave from the front, so the last
    // one left is still the row that counted, and no new line is behind it yet.
    if (m_newestChanged && !m_shown.empty()) {
        const QModelIndex newest = index(int(m_shown.size()) - 1);
        emit dataChanged(newest, newest, {Qt::DisplayRole, Qt::ToolTipRole, CountRole});
    }
    m_newestChanged = false;
    if (!m_new.empty()) {
        const int first = int(m_shown.size());
        beginInsertRows(QModelIndex(), first, first + int(m_new.size()) - 1);
        std::move(m_new.begin(), m_new.end(), std::back_inserter(m_shown));
        m_new.clear();
        endInsertRows();
    }
    while (m_announced < m_operations.size()) emit OperationAdded(m_operations[m_announced++]);
}

void CallLogModel::Clear()
{
    // m_operations stays, so a filter built from it keeps its choices. A timer still running does
    // no harm: Update finds no lines to move.
    beginResetModel();
    m_shown.clear();
    m_new.clear();
    m_newestChanged = false;
    endResetModel();
}

void CallLogModel::SetCap(int lines)
{
    // At least one line is kept, since Append relies on m_new holding the line just added. Surplus
    // rows stay until the next Update.
    m_cap = std::max(1, lines);
    ScheduleUpdate();
}

int CallLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QString CallLogModel::Text(const Line& line) const
{
    QString text = QDateTime::fromMSecsSinceEpoch(line.firstMs).toString(QStringLiteral("HH:mm:ss.zzz  "));
    if (line.count == 1) return text + line.text;
    // The run's size and how long it took, then the first call as it would be logged alone.
    return text + line.operation + T(" ×") + Grouped(line.count) + QStringLiteral(", ") +
           QString::number((line.lastMs - line.firstMs) / 1000.0, 'f', 1) + QStringLiteral(" s  first: ") +
           line.text;
}

QVariant CallLogModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return QVariant();
    const Line& line = m_shown[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return Text(line);
    case OperationRole: return line.operation;
    case CountRole: return line.count;
    default: return QVariant();
    }
}

#include "app/CallLogModel.h"

#include <QDateTime>
#include <algorithm>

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
    return !m_lines.empty() && m_lines.back().operation == QLatin1String(operation);
}

void CallLogModel::AddCall(const QString& operation, const QString& arguments, const QString& result)
{
    const qint64 now = m_clock();
    if (!m_lines.empty() && !operation.isEmpty() && m_lines.back().operation == operation) {
        Line& newest = m_lines.back();
        ++newest.count;
        newest.lastMs = now;
        if (m_lines.size() <= size_t(m_shown)) m_newestChanged = true;
        ScheduleUpdate();
        return;
    }
    Append(Line{now, now, operation, operation + QLatin1Char('(') + arguments + Arrow() + result, 1});
}

void CallLogModel::AddLine(const QString& text)
{
    const qint64 now = m_clock();
    Append(Line{now, now, QString(), text, 1});
}

void CallLogModel::Append(Line line)
{
    if (!line.operation.isEmpty() && !m_operations.contains(line.operation)) m_operations.append(line.operation);
    m_lines.push_back(std::move(line));
    // New lines beyond the cap push out every shown one anyway: drop the oldest new ones now,
    // so a burst between two updates holds no more than the cap.
    if (m_lines.size() - size_t(m_shown) > size_t(m_cap)) m_lines.erase(m_lines.begin() + m_shown);
    ScheduleUpdate();
}

void CallLogModel::ScheduleUpdate()
{
    if (m_timer.isActive()) return;
    const qint64 since = m_clock() - m_lastUpdateMs;
    m_timer.start(int(std::clamp<qint64>(kUpdateIntervalMs - since, 0, kUpdateIntervalMs)));
}

void CallLogModel::Update()
{
    m_lastUpdateMs = m_clock();
    const size_t excess = m_lines.size() > size_t(m_cap) ? m_lines.size() - size_t(m_cap) : 0;
    if (excess > 0) {  // excess never exceeds the shown rows (Append sees to it)
        beginRemoveRows(QModelIndex(), 0, int(excess) - 1);
        m_lines.erase(m_lines.begin(), m_lines.begin() + qptrdiff(excess));
        m_shown -= int(excess);
        endRemoveRows();
    }
    if (m_newestChanged && m_shown > 0) {
        const QModelIndex newest = index(m_shown - 1);
        emit dataChanged(newest, newest, {Qt::DisplayRole, CountRole});
    }
    m_newestChanged = false;
    if (m_lines.size() > size_t(m_shown)) {
        beginInsertRows(QModelIndex(), m_shown, int(m_lines.size()) - 1);
        m_shown = int(m_lines.size());
        endInsertRows();
    }
    while (m_announced < m_operations.size()) emit OperationAdded(m_operations[m_announced++]);
}

void CallLogModel::Clear()
{
    beginResetModel();
    m_lines.clear();
    m_shown = 0;
    m_newestChanged = false;
    endResetModel();
}

void CallLogModel::SetCap(int lines)
{
    m_cap = std::max(1, lines);
    ScheduleUpdate();
}

int CallLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shown; }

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
    const Line& line = m_lines[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return Text(line);
    case OperationRole: return line.operation;
    case CountRole: return line.count;
    default: return QVariant();
    }
}

// The host call log as a list model: a ring of at most Cap() lines, the oldest dropped first.
// A run of calls of one operation is one line that counts them ("GetNodeInfo ×1,000,000,
// 12.3 s"), so a tree rebuild that asks about every node adds a single line. Views hear of new
// and changed lines at most ten times a second, however fast the calls come.
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class CallLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kDefaultCap = 100000;
    static constexpr int kUpdateIntervalMs = 100;
    enum Role { OperationRole = Qt::UserRole, CountRole };  // the call's operation (none for a note)
    using Clock = std::function<qint64()>;                  // milliseconds since the epoch

    explicit CallLogModel(QObject* parent = nullptr);

    // A call: "HH:mm:ss.zzz  op(arguments) → result"; folded into the newest line when that is
    // a run of the same operation.
    void AddCall(const QString& operation, const QString& arguments, const QString& result);
    // A note of the host window's own ("Show: ..."): a line of its own, never folded.
    void AddLine(const QString& text);
    // Whether a call of this operation would only count in the newest line (its text unused).
    bool FoldsInto(const char* operation) const;
    void Clear();
    void SetCap(int lines);
    int Cap() const { return m_cap; }
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // Every operation logged so far, in the order first seen.
    const QStringList& Operations() const { return m_operations; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void OperationAdded(const QString& operation);

private:
    struct Line {
        qint64 firstMs = 0, lastMs = 0;
        QString operation;  // empty for a note
        QString text;       // "op(arguments) → result" of the first call, or the note
        qint64 count = 1;
    };
    const Line* Newest() const;  // the newest line, shown or not yet
    bool FoldsInto(const QString& operation) const;
    void Append(Line line);
    void ScheduleUpdate();
    void Update();  // tells the views what changed since the last time
    QString Text(const Line& line) const;

    std::deque<Line> m_shown;      // the rows the views know
    std::deque<Line> m_new;        // lines the next update hands them, at most the cap
    bool m_newestChanged = false;  // the newest shown row counted more calls
    int m_cap = kDefaultCap;
    Clock m_clock;
    qint64 m_lastUpdateMs = 0;
    QTimer m_timer;
    QStringList m_operations;
    int m_announced = 0;  // of m_operations
};

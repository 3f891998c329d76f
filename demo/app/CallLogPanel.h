// The host call log as the demo window shows it: the lines of a CallLogModel in a list of
// uniform rows (only the visible ones are laid out), above it a choice of one operation to show.
// The list follows the newest line while it is scrolled to the bottom.
#pragma once

#include <QWidget>

class CallLogModel;
class QComboBox;
class QListView;
class QSortFilterProxyModel;

class CallLogPanel : public QWidget {
    Q_OBJECT
public:
    explicit CallLogPanel(CallLogModel* model, QWidget* parent = nullptr);
    QListView* View() const { return m_view; }

private:
    void ShowOperation(int comboIndex);

    CallLogModel* m_model;
    QSortFilterProxyModel* m_filter;
    QComboBox* m_operations;
    QListView* m_view;
    bool m_atBottom = true;
};

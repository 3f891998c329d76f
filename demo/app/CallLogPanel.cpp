#include "app/CallLogPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "app/CallLogModel.h"
#include "app/DemoText.h"

namespace {
// Every row as tall as a line of mixed Latin and Chinese text and no wider than the view: the
// view asks the first row alone for its size, and a long line is cut short with "…" (its
// tooltip is whole) rather than widening the log.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const QFontMetrics metrics(option.font);
        return QSize(1, std::max(metrics.height(), metrics.boundingRect(FromGbk("日志Hg")).height()) + 4);
    }
};
}  // namespace

CallLogPanel::CallLogPanel(CallLogModel* model, QWidget* parent) : QWidget(parent), m_model(model)
{
    m_filter = new QSortFilterProxyModel(this);
    m_filter->setSourceModel(model);
    m_filter->setFilterRole(CallLogModel::OperationRole);

    m_operations = new QComboBox;
    m_operations->setObjectName(QStringLiteral("hostLogFilter"));
    m_operations->addItem(T("全部调用"));
    for (const QString& op : model->Operations()) m_operations->addItem(op, op);
    m_operations->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(model, &CallLogModel::OperationAdded, this,
            [this](const QString& op) { m_operations->addItem(op, op); });
    connect(m_operations, qOverload<int>(&QComboBox::currentIndexChanged), this, &CallLogPanel::ShowOperation);

    m_view = new QListView;
    m_view->setObjectName(QStringLiteral("hostLog"));
    m_view->setModel(m_filter);
    m_view->setUniformItemSizes(true);  // row heights from the first row: no line is laid out to measure it
    m_view->setLayoutMode(QListView::Batched);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->setItemDelegate(new LineDelegate(m_view));
    // One font for Latin and Chinese alike, so every line sits on the same baseline (a fallback
    // font for the Chinese of some lines would move them within their rows).
    QFont font = m_view->font();
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC"), font.family()});
    m_view->setFont(font);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Follow the newest line unless the user scrolled up to read.
    connect(m_filter, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        const QScrollBar* bar = m_view->verticalScrollBar();
        m_atBottom = bar->value() >= bar->maximum();
    });
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_atBottom) m_view->scrollToBottom();
    });

    auto* filterRow = new QHBoxLayout;
    auto* label = new QLabel(T("只看操作(&O)："));
    label->setBuddy(m_operations);
    filterRow->addWidget(label);
    filterRow->addWidget(m_operations);
    filterRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filterRow);
    layout->addWidget(m_view, 1);
}

void CallLogPanel::ShowOperation(int comboIndex)
{
    const QString op = m_operations->itemData(comboIndex).toString();
    m_filter->setFilterRegularExpression(
        op.isEmpty() ? QString() : QStringLiteral("^%1$").arg(QRegularExpression::escape(op)));
    m_view->scrollToBottom();
}

/*
 * Lays a row with a text and a button over the top of a tree control and makes the tree leave room
 * for it. An empty text hides the row and gives the room back; a new text is measured first, then
 * shown. While the row is visible, an event filter on the tree places it again after each resize.
 */
#include "scene/WhereUsedBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

WhereUsedBar::WhereUsedBar(CStateTreeCtrl* tree, std::function<void()> clear)
    : QWidget(tree), m_tree(tree), m_text(new QLabel(this)), m_clear(new QPushButton(this))
{
    m_text->setObjectName(QString::number(IDC_SCENE_WHERE_USED_TEXT));
    m_clear->setObjectName(QString::number(IDC_SCENE_WHERE_USED_CLEAR));
    m_clear->setText(Tr(kSceneWhereUsedClearText));
    m_text->setWordWrap(true);  // a long name or another language takes a second line, never cut
    m_clear->setAutoDefault(false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_text->setForegroundRole(QPalette::ToolTipText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 1, 1, 1);
    row->addWidget(m_text, 1);
    row->addWidget(m_clear);
    connect(m_clear, &QPushButton::clicked, this, [clear] { clear(); });
    // The bar is a child of the tree but is put in no layout, so it follows the tree's size
    // through this filter.
    tree->installEventFilter(this);
    hide();
}

void WhereUsedBar::ShowText(const std::string& text, const std::vector<QorVexa::ID>& nodes)
{
    const QByteArray ids(reinterpret_cast<const char*>(nodes.data()),
                         static_cast<qsizetype>(nodes.size() * sizeof(QorVexa::ID)));
    m_text->setProperty("whereUsedNodes", text.empty() ? QByteArray() : ids);
    if (text.empty()) {
        hide();
        m_tree->SetTopMargin(0);
        return;
    }
    m_text->setText(FromGbk(text));
    // Placed after the text is set, because the height depends on it, and before show(), because
    // the filter skips a hidden bar.
    Place();
    show();
}

void WhereUsedBar::Place()
{
    const int frame = m_tree->frameWidth();
    const int width = m_tree->width() - 2 * frame;
    // The wrapped text makes the height depend on the width.
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    m_tree->SetTopMargin(height);
    setGeometry(frame, frame, width, height);
}

bool WhereUsedBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::Resize && isVisible()) Place();
    return QWidget::eventFilter(watched, event);
}

/*
 * Shows the plan scene through a camera, a centre in scene metres and a scale in pixels per metre,
 * and moves it for the mouse, the keys and host calls. Painting and hit testing map through
 * SceneToView, so a changed camera needs only update(). OnHostCall refreshes hidden flags or
 * fills, or starts a pan, in which m_move drives Show and its end starts m_highlight. While
 * m_moved is false a resize fits the whole scene again; FitAll and Reload clear it, CentreOn, the
 * wheel, a drag and the zoom buttons set it.
 */
#include "view/PlanView.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/DemoText.h"
#include "host/DemoTiming.h"
#include "host/NodeId.h"
#include "platform/GbkText.h"
#include "view/PlanTooltip.h"

namespace {
constexpr double kMinScale = 1e-4, kMaxScale = 400;  // pixels per metre
constexpr double kFitMargin = 0.04;
// A common wheel notch is 15 degrees, reported as 120, so it zooms by 1.0015^120, about 1.2.
constexpr double kWheelStep = 1.0015;  // per eighth of a degree
constexpr double kButtonZoom = 1.5;

bool Answered(const QorVexaDemo::HostCallNote& note) { return note.result.startsWith(QLatin1String("true")); }
}  // namespace

PlanView::PlanView(MemoryHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("planView"));
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    m_move.setDuration(kCentreAnimationMs);
    m_move.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_move, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { Show(v.toRectF()); });
    // finished comes only when the pan reaches its end. A pan cut short by stop(), as a drag does,
    // starts no highlight.
    connect(&m_move, &QVariantAnimation::finished, this, [this] { m_highlight.start(); });
    m_highlight.setDuration(kHighlightMs);
    m_highlight.setStartValue(1.0);
    m_highlight.setEndValue(0.0);
    connect(&m_highlight, &QVariantAnimation::valueChanged, this, [this] { update(); });
    Reload();
}

void PlanView::Reload()
{
    QElapsedTimer timer;
    timer.start();
    m_scene.Rebuild(m_host);
    QorVexaDemo::TimingNote("plan rebuild", timer);
    // The bounds came from the old scene, so they are looked up again for the ids kept. SetFound
    // here assigns m_found to itself, which leaves it unchanged.
    SetFound(m_found);
    m_moved = false;
    if (!size().isEmpty()) FitAll();
    update();
}

void PlanView::OnHostCall(const QorVexaDemo::HostCallNote& note)
{
    const QString& op = note.operation;
    if (op == QLatin1String("SetNodeHidden")) {
        m_scene.RefreshHidden(m_host);
        update();
    } else if (op == QLatin1String("CenterOnNode")) {
        if (Answered(note) && m_host.HasCenteredNode()) CentreOn(m_host.CenteredNode());
    } else if (op == QLatin1String("ShowBoundingBox")) {
        // Overlay asks the host for its boxed nodes at each paint, so nothing is stored here.
        update();
    } else if (op == QLatin1String("PollSceneChanges") || op == QLatin1String("IsSceneReady") ||
               op == QLatin1String("LoadTextureImage") || op.startsWith(QLatin1String("Get"))) {
        // questions change nothing
    } else {
        ScheduleLooks();  // a material, scheme or water edit: the fills follow
    }
}

// A tool window sends edits in bursts: the fills are recomputed once per burst.
void PlanView::ScheduleLooks()
{
    if (m_looksPending) return;
    m_looksPending = true;
    // Queued, so it runs from the event loop after the current call, and reads the host as it is
    // by then. The flag is cleared first, so an edit made later queues a new run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_looksPending = false;
            m_scene.RefreshLooks(m_host);
            update();
        },
        Qt::QueuedConnection);
}

QTransform PlanView::SceneToView() const { return QorVexaDemo::PlanTransform(m_centre, m_scale, size()); }

void PlanView::Show(const QRectF& rect)
{
    // An empty rectangle would divide by zero below; the camera then stays as it was.
    if (rect.isEmpty() || width() <= 0 || height() <= 0) return;
    const QRectF r = rect.adjusted(-rect.width() * kFitMargin, -rect.height() * kFitMargin,
                                   rect.width() * kFitMargin, rect.height() * kFitMargin);
    m_centre = r.center();
    // The smaller ratio lets both sides fit: 100 by 50 m grows to 108 by 54 with the margin, and a
    // 720 by 520 view gives 6.67 and 9.63, so 6.67 is used.
    m_scale = std::clamp(std::min(width() / r.width(), height() / r.height()), kMinScale, kMaxScale);
    update();
}

void PlanView::FitAll()
{
    m_move.stop();
    Show(m_scene.Extent());
    m_moved = false;
}

void PlanView::HoldAnimations(int highlightMs)
{
    // Jumping to the end sends the last value and finished at once, so Show has run and the fade
    // has started before its state is tested below.
    if (m_move.state() == QAbstractAnimation::Running)
        m_move.setCurrentTime(m_move.duration());  // starts the fade
    if (m_highlight.state() == QAbstractAnimation::Stopped) return;
    m_highlight.pause();
    m_highlight.setCurrentTime(highlightMs);
    update();
}

bool PlanView::CentreOn(const QorVexa::ID& id, bool animate)
{
    QRectF target = m_scene.BoundsOf(id);
    if (target.isEmpty() && !target.isNull()) target = target.adjusted(-1, -1, 1, 1);  // a line along an axis
    if (target.isNull()) return false;
    // Small things are shown with some of their surroundings.
    const double least = 40;
    // Only when both sides are short: 10 by 6 m becomes 40 by 40 around the same centre, while a
    // road of 60 by 5 m keeps its own bounds.
    if (target.width() < least && target.height() < least)
        target = QRectF(target.center() - QPointF(least / 2, least / 2), QSizeF(least, least));
    m_highlighted = id;
    m_moved = true;
    m_move.stop();
    m_highlight.stop();
    if (!animate) {
        Show(target);
        m_highlight.start();
        return true;
    }
    // The pan runs between scene rectangles, starting from the area visible now, so it can take
    // over from a pan stopped halfway.
    const QRectF now = SceneToView().inverted().mapRect(QRectF(rect()));
    m_move.setStartValue(now);
    m_move.setEndValue(target);
    m_move.start();
    return true;
}

void PlanView::SetFound(const std::vector<QorVexa::ID>& nodes)
{
    m_found = nodes;
    m_foundBounds.clear();
    for (const QorVexa::ID& id : m_found) {
        const QRectF bounds = m_scene.BoundsOf(id);
        // Nodes without a footprint are dropped, so places in m_foundBounds do not match those in
        // m_found.
        if (!bounds.isNull()) m_foundBounds.push_back(bounds);
    }
    update();
}

QorVexaDemo::PlanOverlay PlanView::Overlay() const
{
    QorVexaDemo::PlanOverlay overlay;
    overlay.found = m_foundBounds;
    for (const QorVexa::ID& id : m_host.BoxedNodes()) {
        const QRectF box = m_scene.BoundsOf(id);
        if (box.isNull()) continue;  // nothing of it is drawn
        const std::string path = m_host.NodePath(id);
        // The label is the last part of the path, or all of it without a dot. The search is by
        // bytes, but the second byte of a GBK character is 0x40 or above and cannot be mistaken
        // for a dot.
        const size_t dot = path.rfind('.');
        overlay.boxes.push_back({box, FromGbk(dot == std::string::npos ? path : path.substr(dot + 1))});
    }
    if (m_highlight.state() == QAbstractAnimation::Running || m_move.state() == QAbstractAnimation::Running) {
        overlay.highlight = m_scene.BoundsOf(m_highlighted);
        overlay.highlightStrength =
            m_move.state() == QAbstractAnimation::Running ? 1.0 : m_highlight.currentValue().toDouble();
    }
    return overlay;
}

QString PlanView::TextAt(const QPoint& pos) const
{
    const int item = m_scene.ItemAt(SceneToView().inverted().map(QPointF(pos)));
    return item < 0 ? QString() : QorVexaDemo::PlanTooltipText(m_host, m_scene.Items()[size_t(item)].id);
}

bool PlanView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = TextAt(help->pos());
        if (text.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void PlanView::paintEvent(QPaintEvent*)
{
    QElapsedTimer timer;
    timer.start();
    QPainter p(this);
    QorVexaDemo::PaintPlan(p, m_scene, SceneToView(), size(), Overlay());
    QorVexaDemo::TimingNote("plan frame", timer);
}

void PlanView::wheelEvent(QWheelEvent* event)
{
    // A running pan would set centre and scale again at its next step.
    m_move.stop();
    m_moved = true;
    const QPointF at = event->position();
    // Must be taken before m_scale changes. With the pointer 100 pixels right of the middle, going
    // from 2 to 4 pixels per metre brings the point there from 50 to 25 m off the centre, so the
    // centre moves 25 m right.
    const QPointF before = SceneToView().inverted().map(at);
    m_scale = std::clamp(m_scale * std::pow(kWheelStep, event->angleDelta().y()), kMinScale, kMaxScale);
    // The point under the pointer stays where it is.
    m_centre += before - SceneToView().inverted().map(at);
    update();
    event->accept();
}

void PlanView::ZoomBy(double factor)
{
    m_move.stop();
    m_moved = true;
    m_scale = std::clamp(m_scale * factor, kMinScale, kMaxScale);
    update();
}

void PlanView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_move.stop();
    m_moved = true;
    m_dragging = true;
    m_dragFrom = event->position().toPoint();
    m_dragCentre = m_centre;
    setCursor(Qt::ClosedHandCursor);
}

void PlanView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) return QWidget::mouseMoveEvent(event);
    const QPoint d = event->position().toPoint() - m_dragFrom;
    // Measured from the press, so rounding does not add up over many moves. View y grows downwards
    // and scene y upwards, hence the signs: at 2 pixels per metre, 10 right and 6 down moves the
    // centre by (-5, +3).
    m_centre = m_dragCentre + QPointF(-d.x() / m_scale, d.y() / m_scale);
    update();
}

void PlanView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    unsetCursor();
}

void PlanView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F || event->key() == Qt::Key_Home) {
        FitAll();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlanView::resizeEvent(QResizeEvent*)
{
    // Until the user or a host call moves the view, it keeps showing everything.
    if (!m_moved) FitAll();
}

QWidget* MakePlanPanel(PlanView* view)
{
    // The panel has no parent, so the caller owns it. Adding the bar and the view to its layout
    // makes them its children, and they are deleted with it.
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("planViewBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* fit = bar->addAction(T("全部显示"), view, &PlanView::FitAll);
    fit->setObjectName(QStringLiteral("planFitAll"));
    fit->setToolTip(T("全部显示（F 或 Home）"));
    bar->addAction(T("放大"), view, [view] { view->ZoomBy(kButtonZoom); })
        ->setObjectName(QStringLiteral("planZoomIn"));
    bar->addAction(T("缩小"), view, [view] { view->ZoomBy(1 / kButtonZoom); })
        ->setObjectName(QStringLiteral("planZoomOut"));
    layout->addWidget(bar);
    layout->addWidget(view, 1);
    return panel;
}

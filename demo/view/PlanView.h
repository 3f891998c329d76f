// The demo's plan view: the scene from above, following the host calls of the tool windows.
// SetNodeHidden takes a node (and what is under it) away and brings it back, CenterOnNode pans
// and zooms to the node with a short animation and a brief highlight, ShowBoundingBox draws the
// node's box until it is removed, material, scheme and water-style changes redraw. Wheel zooms
// around the pointer, a drag pans, F or Home fits everything, a tooltip names the node.
#pragma once

#include <QPointF>
#include <QVariantAnimation>
#include <QWidget>

#include "host/MemoryHost.h"
#include "view/PlanPainter.h"
#include "view/PlanScene.h"

class PlanView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCentreAnimationMs = 350;
    static constexpr int kHighlightMs = 1600;

    explicit PlanView(MemoryHost& host, QWidget* parent = nullptr);

    // Takes the host's document afresh (after a load).
    void Reload();
    // What one host call changes in the picture.
    void OnHostCall(const QorVexaDemo::HostCallNote& note);
    void FitAll();
    void ZoomBy(double factor);  // around the middle of the view
    // Pans and zooms to the node's footprint (and its descendants'); false when it has none.
    bool CentreOn(const QorVexa::ID& id, bool animate = true);
    // Ends the pan at once and holds the highlight at highlightMs into its fade: a picture taken
    // then is the same on every run, however fast the machine.
    void HoldAnimations(int highlightMs);
    // The nodes a "where used" view of the module shows, outlined (none: nothing).
    void SetFound(const std::vector<QorVexa::ID>& nodes);

    const QorVexaDemo::PlanScene& Scene() const { return m_scene; }
    QorVexaDemo::PlanOverlay Overlay() const;
    QTransform SceneToView() const;
    QPointF Centre() const { return m_centre; }
    double PixelsPerMetre() const { return m_scale; }
    // The tooltip at a view position (empty where no node is drawn).
    QString TextAt(const QPoint& pos) const;

    QSize sizeHint() const override { return QSize(720, 520); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const QRectF& rect);  // the camera that fits rect
    void ScheduleLooks();

    MemoryHost& m_host;
    QorVexaDemo::PlanScene m_scene;
    QPointF m_centre;
    double m_scale = 1;    // pixels per metre
    bool m_moved = false;  // by the user or a host call, away from "fit all"
    bool m_looksPending = false;
    QPoint m_dragFrom;
    QPointF m_dragCentre;
    bool m_dragging = false;
    QVariantAnimation m_move, m_highlight;
    QorVexa::ID m_highlighted{};
    std::vector<QorVexa::ID> m_found;
    std::vector<QRectF> m_foundBounds;  // of m_found, as the scene has them
};

// The plan view with its toolbar ("全部显示", zoom in and out).
QWidget* MakePlanPanel(PlanView* view);

#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include "frame/Settings.h"
#include "platform/FileOps.h"

void ResetSettingsFile() { QFile::remove(NativePath(GetSettingsFilePath())); }

std::string SettingsFileText()
{
    QFile f(NativePath(GetSettingsFilePath()));
    if (!f.open(QIODevice::ReadOnly)) return std::string();
    return f.readAll().toStdString();
}

QWidget* WidgetDrawnAt(QWidget* widget, QPoint pos)
{
    QWidget* window = widget->window();
    QWidget* reached = window->childAt(widget->mapTo(window, pos));
    return reached ? reached : window;
}

namespace {
// The widget reached at pos of widget, and pos in that widget's coordinates.
std::pair<QWidget*, QPoint> Reached(QWidget* widget, QPoint pos)
{
    QWidget* reached = WidgetDrawnAt(widget, pos);
    return {reached, reached->mapFrom(widget->window(), widget->mapTo(widget->window(), pos))};
}
}  // namespace

void ClickWhereDrawn(QWidget* widget, QPoint pos)
{
    const auto [target, at] = Reached(widget, pos);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

void DragWhereDrawn(QWidget* widget, QPoint from, QPoint to, const std::function<void()>& afterMove)
{
    // The widget pressed keeps the mouse until the release, as the window system's grab does.
    const auto [target, at] = Reached(widget, from);
    const QPoint end = target->mapFrom(widget->window(), widget->mapTo(widget->window(), to));
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(target, (at + end) / 2);
    QTest::mouseMove(target, end);
    if (afterMove) afterMove();
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, end);
}

void WheelWhereDrawn(QWidget* widget, QPoint pos, int angleDelta)
{
    const auto [target, at] = Reached(widget, pos);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

QPoint SliderHandleCentre(const QSlider* slider)
{
    // What QSlider tells its style when it paints.
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.maximum = slider->maximum();
    opt.minimum = slider->minimum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    opt.upsideDown = slider->orientation() == Qt::Horizontal
                         ? slider->invertedAppearance() != (opt.direction == Qt::RightToLeft)
                         : !slider->invertedAppearance();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
}

/*
 * Drives widgets with synthetic input and reads back what the tests compare: settings text, slider
 * geometry and item pictures. The mouse helpers share one path: a point in the widget's
 * coordinates is mapped to its window, the window's child at that point becomes the receiver, and
 * the point is mapped again into the receiver's coordinates. Key presses go by the application's
 * focus, so ActivateWindow has to succeed before PressKey can reach the intended widget. The
 * picture check first collects a model's icons by picture index, then renders each at two pixel
 * ratios.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <map>

#include "frame/Settings.h"
#include "platform/FileOps.h"

void ResetSettingsFile() { QFile::remove(NativePath(GetSettingsFilePath())); }

std::string SettingsFileText()
{
    // A file that does not exist fails to open, so the text right after ResetSettingsFile is
    // empty, the same as for an empty file.
    QFile f(NativePath(GetSettingsFilePath()));
    if (!f.open(QIODevice::ReadOnly)) return std::string();
    return f.readAll().toStdString();
}

QWidget* WidgetDrawnAt(QWidget* widget, QPoint pos)
{
    QWidget* window = widget->window();
    QWidget* reached = window->childAt(widget->mapTo(window, pos));
    // childAt gives null where no visible child covers the point; the window itself would then get
    // the click.
    return reached ? reached : window;
}

namespace {
// The widget reached at pos of widget, and pos in that widget's coordinates.
std::pair<QWidget*, QPoint> Reached(QWidget* widget, QPoint pos)
{
    // Example: widget at (10, 20) of the window and an overlay at (5, 5). Position (3, 4) is (13,
    // 24) in the window, which the overlay receives as (8, 19).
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
    // The end point is put in the pressed widget's coordinates even when it lies outside that
    // widget, so it may be negative or beyond its size.
    const QPoint end = target->mapFrom(widget->window(), widget->mapTo(widget->window(), to));
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    // Two moves, so the widget sees the pointer on its way and not one jump: from x = 10 to x = 30
    // it gets 20, then 30.
    QTest::mouseMove(target, (at + end) / 2);
    QTest::mouseMove(target, end);
    if (afterMove) afterMove();
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, end);
}

void WheelWhereDrawn(QWidget* widget, QPoint pos, int angleDelta)
{
    const auto [target, at] = Reached(widget, pos);
    // The pixel delta stays empty, as with a plain mouse wheel, so the receiver has only the angle
    // delta to go by.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

QPoint SliderHandleCentre(const QSlider* slider)
{
    // What QSlider tells its style when it paints.
    QStyleOptionSlider opt;
    // QSlider's own initStyleOption is protected, hence the copy through public getters. initFrom
    // comes first: it sets the state that State_Horizontal is added to below, and the direction
    // that upsideDown reads.
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.maximum = slider->maximum();
    opt.minimum = slider->minimum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    // Horizontally, inversion and right-to-left layout cancel out: either alone turns the slider
    // round, both together do not. A vertical slider counts as upside down unless inverted, which
    // puts its minimum at the bottom.
    opt.upsideDown = slider->orientation() == Qt::Horizontal
                         ? slider->invertedAppearance() != (opt.direction == Qt::RightToLeft)
                         : !slider->invertedAppearance();
    // The handle is drawn at sliderPosition, which differs from value during a drag with tracking
    // off.
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
}

bool ActivateWindow(QWidget* window, QWidget* focus)
{
    window->show();
    window->activateWindow();
    // Focus is set only once the window is active, since QApplication::focusWidget, which PressKey
    // asks, knows only the focus of the active window.
    if (!QTest::qWaitForWindowActive(window)) return false;
    if (focus) focus->setFocus(Qt::MouseFocusReason);
    return true;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no focused widget the active window gets the key; with neither, no key is sent.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (target) QTest::keyClick(target, key, modifiers);
}

bool FinerThanDoubled(const QImage& picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    // Blocks start at even coordinates, as pixel doubling would lay them: a 32 x 32 picture has 16
    // x 16 of them. An odd last row or column is left out, and a picture under 2 x 2 gives false.
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c) return true;
        }
    return false;
}

namespace {
// Walks column 0 depth first. An item without a picture index is passed over but its children are
// still visited, and emplace keeps the first icon found for an index.
void CollectPictures(const QAbstractItemModel* model, const QModelIndex& parent, std::map<int, QIcon>& out)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex item = model->index(r, 0, parent);
        const QVariant picture = item.data(Qt::UserRole + 1);
        if (picture.isValid()) out.emplace(picture.toInt(), qvariant_cast<QIcon>(item.data(Qt::DecorationRole)));
        CollectPictures(model, item, out);
    }
}
}  // namespace

// The indices come back ascending and without duplicates, being the map's keys. A view without
// pictures fails nothing here, so a caller has to compare the returned list with the one it
// expects.
std::vector<int> ExpectSharpPictures(const QAbstractItemView* view, const std::function<QImage(int)>& file1x)
{
    std::map<int, QIcon> shown;
    CollectPictures(view->model(), QModelIndex(), shown);
    std::vector<int> seen;
    for (const auto& [index, icon] : shown) {
        seen.push_back(index);
        // QIcon does not enlarge a smaller pixmap, so an icon with only a 16 x 16 version fails
        // the size check; one holding a doubled 32 x 32 copy passes it and fails FinerThanDoubled.
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(sharp.size(), QSize(32, 32)) << "picture " << index;
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << "picture " << index;
        EXPECT_TRUE(FinerThanDoubled(sharp.toImage())) << "picture " << index;
        // QImage's comparison also takes in the format, so both sides are brought to ARGB32 first.
        const QImage plain = icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(plain, file1x(index).convertToFormat(QImage::Format_ARGB32)) << "picture " << index;
    }
    return seen;
}

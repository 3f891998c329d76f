// Small helpers shared by the tests.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>
#include <string>
#include <vector>

#include "platform/GbkText.h"

class QAbstractItemView;
class QSlider;
class QWidget;

// Time bounds in tests hold for a plain build; the sanitizers' build runs the same work some
// times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerSlowdown = 4;
#else
constexpr int kSanitizerSlowdown = 1;
#endif

// GBK text of a widget's QString, for comparing with the module's literals.
inline std::string Gbk(const QString& s) { return ToGbk(s); }

// The objectName of the control or menu entry with a named id: its id in decimal.
inline QString IdName(int id) { return QString::number(id); }

// The first bytes of a JPEG and of a PNG of 30,000 x 30,000 pixels, far above the module's
// pixel budget, and nothing after them: no scan, no pixel data.
inline std::string HugeJpegHeader()
{
    return std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x75\x30\x75\x30\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 21);
}
inline std::string HugePngHeader()
{
    return std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x75\x30\x00\x00\x75\x30\x08\x02\x00\x00\x00",
                       29);
}

// Removes the settings file so a test starts from defaults.
void ResetSettingsFile();
// The settings file's text.
std::string SettingsFileText();

// The mouse where a person puts it: pos is in widget's coordinates, and the events go to the
// widget a real click there reaches (its window's childAt), which may be one drawn over widget.
QWidget* WidgetDrawnAt(QWidget* widget, QPoint pos);
void ClickWhereDrawn(QWidget* widget, QPoint pos);
// Left button pressed at from, moved to to, released there; afterMove runs before the release.
void DragWhereDrawn(QWidget* widget, QPoint from, QPoint to, const std::function<void()>& afterMove = {});
// One turn of the wheel by angleDelta (120 is one notch away from the user).
void WheelWhereDrawn(QWidget* widget, QPoint pos, int angleDelta);
// The centre of a slider's handle as its style draws it, in the slider's coordinates.
QPoint SliderHandleCentre(const QSlider* slider);

// Shows window as the active window with the keyboard focus on focus (when given), as a user's
// click on it would leave it; false when the window could not be made active.
bool ActivateWindow(QWidget* window, QWidget* focus = nullptr);
// Types key where the keyboard focus is (the focused widget of the active window).
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// True when picture, drawn for a device pixel ratio of 2, has detail that a picture of half its
// size doubled pixel by pixel would not: some aligned 2 x 2 block is not of one colour.
bool FinerThanDoubled(const QImage& picture);
// Checks the picture (Qt::DecorationRole) of every item of view, by its picture index
// (Qt::UserRole + 1): at a pixel ratio of 2 it is drawn from a 32 x 32 version finer than a
// doubled one, at 1 it is file1x(index), pixel for pixel. Returns the picture indices seen.
std::vector<int> ExpectSharpPictures(const QAbstractItemView* view, const std::function<QImage(int)>& file1x);

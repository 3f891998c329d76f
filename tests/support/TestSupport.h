// Small helpers shared by the tests.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <string>

#include "platform/GbkText.h"

class QSlider;
class QWidget;

// GBK text of a widget's QString, for comparing with the module's literals.
inline std::string Gbk(const QString& s) { return ToGbk(s); }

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

// Dialog templates as tables: controls placed in dialog units, turned into pixels here.
#pragma once

#include <QRect>
#include <map>

class QDialog;
class QWidget;

enum class ControlKind {
    Static,         // QLabel
    GroupBox,       // QGroupBox
    PushButton,     // QPushButton
    DefPushButton,  // QPushButton, the default button
    CheckBox,       // QCheckBox
    Edit,           // QLineEdit
    ComboDropDown,  // QComboBox with an edit field
    ComboDropList,  // QComboBox without an edit field
    Slider,         // QSlider, range 0-1000
    Custom,         // supplied by the dialog (trees, lists, pictures)
};

// Style bits of our own, as the templates need them.
enum ControlStyle : unsigned {
    StyleNone = 0,
    StyleRightAlign = 1u << 0,
    StyleCenter = 1u << 1,
    StyleReadOnly = 1u << 2,
    StyleDisabled = 1u << 3,
    StyleHidden = 1u << 4,
    StyleVertical = 1u << 5,  // sliders
    StyleSunken = 1u << 6,    // statics with a sunken frame
    StyleNumber = 1u << 7,    // edit boxes that take digits only
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;         // GBK, may be null
    int x, y, width, height;  // dialog units
    unsigned style;
};

struct DialogTemplate {
    int id;
    const char* title;  // GBK
    int width, height;  // dialog units of the client area
    const ControlTemplate* controls;
    int controlCount;
    int menuId;  // 0: none
};

// Dialog units to pixels for the dialog font (horizontal base / 4, vertical base / 8).
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
QRect DialogUnitsToPixels(int x, int y, int width, int height);

// Creates (or adopts from custom) each control as a child of client, names it by its id,
// places it and sets its text. Returns the controls by id.
std::map<int, QWidget*> BuildControls(QWidget* client, const DialogTemplate& t,
                                      const std::map<int, QWidget*>& custom = {});

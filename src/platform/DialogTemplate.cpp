#include "platform/DialogTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <vector>

#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

namespace {
// The base units of the module's dialog font, fixed so every machine lays dialogs out alike.
constexpr int kBaseX = 7;
constexpr int kBaseY = 15;

// Rounds to the nearest whole number, halves away from zero: 2 units across are 14 / 4 = 3.5 and
// give 4, -2 gives -4. The product is 64-bit so it cannot overflow; div must be positive.
int MulDivRound(int v, int mul, int div)
{
    long long p = static_cast<long long>(v) * mul;
    return static_cast<int>(p >= 0 ? (p + div / 2) / div : -((-p + div / 2) / div));
}

QWidget* MakeControl(QWidget* client, const ControlTemplate& c)
{
    const QString text = c.text ? Tr(c.text) : QString();
    switch (c.kind) {
    case ControlKind::Static: {
        auto* l = new QLabel(text, client);
        Qt::Alignment a = Qt::AlignVCenter;
        a |= (c.style & StyleRightAlign) ? Qt::AlignRight
             : (c.style & StyleCenter)   ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
        l->setAlignment(a);
        if (c.style & StyleSunken) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return l;
    }
    case ControlKind::GroupBox: return new QGroupBox(text, client);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* b = new QPushButton(text, client);
        b->setAutoDefault(false);
        if (c.kind == ControlKind::DefPushButton) b->setDefault(true);
        return b;
    }
    case ControlKind::CheckBox: return new QCheckBox(text, client);
    case ControlKind::Edit: {
        auto* e = new QLineEdit(text, client);
        if (c.style & StyleReadOnly) e->setReadOnly(true);
        if (c.style & StyleNumber)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        return e;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList: {
        auto* cb = new QComboBox(client);
        cb->setEditable(c.kind == ControlKind::ComboDropDown);
        if (cb->isEditable()) cb->setInsertPolicy(QComboBox::NoInsert);
        return cb;
    }
    case ControlKind::Slider: {
        auto* s = new QSlider((c.style & StyleVertical) ? Qt::Vertical : Qt::Horizontal, client);
        s->setRange(0, 1000);
        return s;
    }
    case ControlKind::Custom: break;
    }
    return new QWidget(client);
}
}  // namespace

int DialogUnitsToPixelsX(int units) { return MulDivRound(units, kBaseX, 4); }
int DialogUnitsToPixelsY(int units) { return MulDivRound(units, kBaseY, 8); }

QRect DialogUnitsToPixels(int x, int y, int width, int height)
{
    // Position and size are rounded separately, so the right edge can be a pixel off: x 3 and
    // width 3 give 5 + 5 = 10, while 6 units give 11.
    return QRect(DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(width),
                 DialogUnitsToPixelsY(height));
}

std::map<int, QWidget*> BuildControls(QWidget* client, const DialogTemplate& t,
                                      const std::map<int, QWidget*>& custom)
{
    std::map<int, QWidget*> controls;
    std::vector<QWidget*> groupBoxes;
    for (int i = 0; i < t.controlCount; ++i) {
        const ControlTemplate& c = t.controls[i];
        auto it = custom.find(c.id);
        QWidget* w = it != custom.end() ? it->second : MakeControl(client, c);
        if (w->parentWidget() != client) w->setParent(client);
        w->setObjectName(QString::number(c.id));
        QRect r = DialogUnitsToPixels(c.x, c.y, c.width, c.height);
        // A drop-down combo box's template height includes its list; the box itself is one line.
        if (c.kind == ControlKind::ComboDropDown || c.kind == ControlKind::ComboDropList)
            r.setHeight(DialogUnitsToPixelsY(14));
        w->setGeometry(r);
        if (c.style & StyleDisabled) w->setEnabled(false);
        w->setVisible(!(c.style & StyleHidden));
        controls[c.id] = w;
        if (c.kind == ControlKind::GroupBox) groupBoxes.push_back(w);
    }
    // A group box only frames its neighbours: it lies beneath every sibling, so the controls it
    // frames (custom ones are made before it) are drawn over it and take their own clicks. The
    // boxes keep their order among themselves; the focus chain stays the order of creation.
    for (auto it = groupBoxes.rbegin(); it != groupBoxes.rend(); ++it) (*it)->lower();
    return controls;
}

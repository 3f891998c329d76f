#include "frame/WindowSize.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "frame/Settings.h"
#include "platform/GbkText.h"

namespace {
// Frame and client differ by the decoration the window system adds (none offscreen).
QSize FrameExtra(const QWidget* w) { return w->frameGeometry().size() - w->size(); }
}  // namespace

void LoadWindowSize(QWidget* window, const std::string& section)
{
    // The frame is known only once the native window exists; without it a stored frame size
    // would be taken as the client size and the window would grow at every opening.
    if (window->isWindow()) window->winId();
    const QSize outer = window->frameGeometry().size();
    const int height = ReadIntSetting(section, "DlgHeight", FormatInt(outer.height()));
    const int width = ReadIntSetting(section, "DlgWidth", FormatInt(outer.width()));
    const QSize extra = FrameExtra(window);
    // A stored size smaller than the minimum (or nonsense) ends at the minimum, one larger than
    // the screen's free area (another monitor, or an edited file) at that area.
    QSize limit(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    if (QScreen* screen = window->screen()) limit = screen->availableGeometry().size();
    const int clientWidth = std::clamp(width, 1, std::max(limit.width(), 1)) - extra.width();
    const int clientHeight = std::clamp(height, 1, std::max(limit.height(), 1)) - extra.height();
    window->resize(std::max(clientWidth, 1), std::max(clientHeight, 1));
    CentreOnOwner(window);
}

void SaveWindowSize(QWidget* window, const std::string& section)
{
    const QRect outer = window->frameGeometry();
    WriteIntSetting(section, "DlgWidth", outer.width());
    WriteIntSetting(section, "DlgHeight", outer.height());
}

void CentreOnOwner(QWidget* window)
{
    QRect area;
    if (QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        area = owner->frameGeometry();
    else if (QScreen* screen = window->screen()) area = screen->availableGeometry();
    if (!area.isValid()) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

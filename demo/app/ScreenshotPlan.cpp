/*
 * Holds the ordered table of screenshot steps, along with the plain steps that open the tool
 * windows, wait, and picture what is visible. RunScreenshots walks the table once from top to
 * bottom and hands the same session to each row, so a later step works on the windows and
 * selections that earlier rows left behind. A row that answers false is recorded as a problem and
 * the run goes on.
 */
#include "app/ScreenshotPlan.h"

#include <QWidget>

#include "app/DemoMainWindow.h"
#include "app/MaterialScreenshots.h"
#include "app/PlanViewScreenshots.h"
#include "app/SchemeScreenshotSteps.h"
#include "app/ScreenshotSession.h"
#include "app/ToolWindows.h"
#include "app/WaterScreenshotSteps.h"
#include "app/WhereUsedScreenshotSteps.h"

namespace {
constexpr int kSettleMs = 700;

bool OpenToolWindows(ScreenshotSession& s)
{
    // A key that matches no row is passed over, and the step still answers true.
    for (const QString& key : s.ToolWindowKeys())
        if (const ToolWindow* w = FindToolWindow(key)) s.MainWindow().OpenToolWindow(*w);
    return true;
}

bool Settle(ScreenshotSession& s)
{
    s.Settle(kSettleMs);
    return true;
}

// One picture per visible tool window, named after its class. A window that is not there
// (not opened, or not part of this build yet) is simply not pictured.
bool ToolWindowPictures(ScreenshotSession& s)
{
    // Save stands to the left of "&& ok" below, so one failed picture does not keep the remaining
    // windows from being saved.
    bool ok = true;
    for (const ToolWindow& w : ToolWindows()) {
        if (!w.className) continue;
        for (QWidget* window : s.VisibleWindowsOf(w.className))
            ok = s.Save(window, QLatin1String(w.className)) && ok;
    }
    return ok;
}

bool HostWindowPicture(ScreenshotSession& s)
{
    return s.Save(&s.MainWindow(), QLatin1String(s.MainWindow().metaObject()->className()));
}

// The first three rows depend on their order: the windows read the advanced setting as they open,
// so it must be on before that and can be put back right after.
const std::vector<ScreenshotStep> kPlan = {
    {"switch the advanced menu entries on while the windows open", AdvancedEntriesForTheRun},
    {"open the tool windows", OpenToolWindows},
    {"put the advanced setting back", AdvancedEntriesBackAsTheyWere},
    {"let them settle", Settle},
    {"picture every tool window", ToolWindowPictures},
    {"picture the material manager in each view", MaterialManagerViewPictures},
    {"picture the material editor", MaterialEditorPicture},
    {"picture the water manager with the models under their styles", WaterModelsUnderStylesPicture},
    {"picture the water parameter dialog", WaterParameterDialogPictures},
    {"picture the scheme manager with the material suffixes", SchemeManagerSuffixPicture},
    {"picture the scheme picker of the scene manager", SchemePickerPicture},
    {"picture the host window", HostWindowPicture},
    {"picture the plan view of the whole scene", PlanViewWholePicture},
    {"walk the plan view through the host calls and picture it", PlanViewWalkPictures},
    {"picture what uses the most used material, in the scene manager and the plan", WhereUsedPictures},
    // Last: it edits the scene (and undoes the edit), so no earlier picture shows its calls.
    {"picture the water manager's edit menu with the undo of a copy", WaterUndoMenuPicture},
};
}  // namespace

// kPlan is filled during static initialization, so call this only once main has started.
const std::vector<ScreenshotStep>& ScreenshotPlan() { return kPlan; }

// Every dialog built from a template, as the user sees it: a click at the centre of any control
// shown and enabled reaches that control (or a part of it), not a frame or neighbour above it.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <functional>
#include <memory>

#include "MaterialResources.h"
#include "ReminderResources.h"
#include "SceneResources.h"
#include "SchemeResources.h"
#include "WaterResources.h"
#include "dialogs/CDlgMltChangeReminder.h"
#include "material/CDlgFaceManagerMltDeL.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/CDlgObjectSetting_Material.h"
#include "scene/CDlgSceneManager.h"
#include "scheme/CDlgRenderStyleManager.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"
#include "water/CDlgObjectSetting_Water.h"
#include "water/CDlgWaterAearCopy.h"
#include "water/CDlgWaterAreaManager.h"

namespace {
struct TemplateDialog {
    const DialogTemplate* dialogTemplate;
    std::function<CModuleDialog*()> make;
};

const TemplateDialog kTemplateDialogs[] = {
    {&kSceneManagerDialog, [] { return new CDlgSceneManager; }},
    {&kMaterialManagerDialog, [] { return new CDlgFaceStyleManager(nullptr); }},
    {&kMaterialDeleteDialog, [] { return new CDlgFaceManagerMltDeL(true, nullptr); }},
    {&kMaterialEditorDialog, [] { return new CDlgObjectSetting_Material(-1, nullptr); }},
    {&kSchemeManagerDialog, [] { return new CDlgRenderStyleManager; }},
    {&kReminderDialog, [] { return new CDlgMltChangeReminder(nullptr); }},
    {&kWaterManagerDialog, [] { return new CDlgWaterAreaManager; }},
    {&kWaterParameterDialog,
     [] {
         auto* dlg = new CDlgObjectSetting_Water;
         dlg->m_strStyle = "浑水";  // seven rows on the first page
         return dlg;
     }},
    {&kWaterNameDialog, [] { return new CDlgWaterAearCopy(nullptr); }},
};

// A style with nine parameters, so every row of the parameter dialog is shown.
void AddNineParameterStyle(RecordingHost& host)
{
    WaterStyle style;
    style.m_strName = "浑水";
    for (int i = 0; i < 9; ++i) {
        WaterStyleParameter p;
        p.m_strName = "参数" + std::to_string(i);
        p.m_fMax = 2;
        p.m_nIndex = i;
        p.m_fValue = 0.5f;
        style.m_params.push_back(p);
    }
    host.waterStyles = {style};
}
}  // namespace

TEST(TemplateDialogs, AClickAtTheCentreOfEachControlReachesThatControl)
{
    ResetSettingsFile();
    RecordingHost host;
    AddNineParameterStyle(host);
    SceneHostScope hostScope(&host);
    ModalScript script;  // nothing modal is expected; anything that opens is closed
    for (const TemplateDialog& entry : kTemplateDialogs) {
        std::unique_ptr<CModuleDialog> dlg(entry.make());
        const std::string title = entry.dialogTemplate->title;
        ASSERT_EQ(&dlg->Template(), entry.dialogTemplate) << title;
        dlg->Create(nullptr);
        dlg->show();
        int checked = 0;
        for (QWidget* control : dlg->ClientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // A group box frames the others; its click is its title's.
            if (qobject_cast<QGroupBox*>(control) || !control->isVisible() || !control->isEnabled()) continue;
            const QPoint centre = control->mapTo(dlg.get(), control->rect().center());
            QWidget* reached = dlg->childAt(centre);
            EXPECT_TRUE(reached == control || control->isAncestorOf(reached))
                << title << ": control " << Gbk(control->objectName()) << " ("
                << control->metaObject()->className() << ") is covered by "
                << (reached ? Gbk(reached->objectName()) + " (" + reached->metaObject()->className() + ")"
                            : std::string("nothing"));
            ++checked;
        }
        EXPECT_GT(checked, 0) << title;
    }
    EXPECT_EQ(script.unexpected, 0);
}

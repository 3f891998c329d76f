/*
 * Ties each tool window's key and title to the export that shows it and, where there is one, to
 * the class name by which screenshot steps find it.
 */
#include "app/ToolWindows.h"

#include "app/DemoText.h"
#include "qorvexa/SceneCenter.h"

const std::vector<ToolWindow>& ToolWindows()
{
    // Built on the first call and never changed, so row pointers from FindToolWindow stay valid.
    static const std::vector<ToolWindow> all = {
        {"scene", TR_NOOP("场景资源管理器"), QorVexaSceneCenter::ShowSceneCenter, "CDlgSceneManager"},
        {"material", TR_NOOP("材质/贴图管理器"), QorVexaSceneCenter::ShowMaterialManager, "CDlgFaceStyleManager"},
        {"scheme", TR_NOOP("配材方案管理器"), QorVexaSceneCenter::ShowRenderStyleManager,
         "CDlgRenderStyleManager"},
        {"water", TR_NOOP("水域管理器"), QorVexaSceneCenter::ShowWaterAreaManager, "CDlgWaterAreaManager"},
        // The texture tree manager is the block-library module's own window.
        {"texture", TR_NOOP("纹理树管理器"), QorVexaSceneCenter::ShowTextureTreeManager, nullptr},
    };
    return all;
}

const ToolWindow* FindToolWindow(const QString& name)
{
    // The title matches both as decoded from GBK and as T gives it.
    for (const ToolWindow& w : ToolWindows())
        if (name == QLatin1String(w.key) || name == FromGbk(w.title) || name == T(w.title)) return &w;
    return nullptr;
}

#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "frame/Settings.h"
#include "frame/SiblingAdapter.h"
#include "frame/WindowSlots.h"
#include "platform/ToolkitTranslation.h"
#include "qorvexa/SceneCenter.h"

namespace {
// The language is read again each time a window opens, so an edited settings file takes effect
// without restarting the host. Reading never stores the default.
void FollowLanguageSetting() { SetLanguageSetting(ReadSetting(kLanguageSection, kLanguageKey, "system", false)); }
}  // namespace

namespace QorVexaSceneCenter {
bool Init(void* host, void* reserved)
{
    // The steps held call the host they were made with: another host, or none, ends them.
    if (!host || static_cast<SceneHost*>(host) != GetSceneHost()) History().Clear();
    if (!host) {
        const WindowSlot order[] = {WindowSlot::SceneManager, WindowSlot::WaterManager, WindowSlot::SchemeManager,
                                    WindowSlot::MaterialManager, WindowSlot::TextureTree};
        for (WindowSlot slot : order)
            if (SlotWindow(slot)) SlotInstance(slot, true, false, nullptr);
        return true;
    }
    SetSceneHost(static_cast<SceneHost*>(host));
    FollowLanguageSetting();  // the module's and Qt's own texts in the module's language from the start
    auto* adapter = BlockLibAdapter();
    if (!QorVexaRDBlockLibManager::Init(adapter, nullptr)) return false;
    if (!QorVexaTreeManager::Init(adapter, nullptr)) return false;
    StartSceneWatcher();
    return true;
}

bool ShowSceneCenter(QWidget* parent, void*, std::string&)
{
    FollowLanguageSetting();
    SlotInstance(WindowSlot::SceneManager, false, false, parent);
    return true;
}

bool ShowMaterialManager(QWidget* parent, void*, std::string&)
{
    FollowLanguageSetting();
    SlotInstance(WindowSlot::MaterialManager, false, false, parent);
    return true;
}

bool ShowRenderStyleManager(QWidget* parent, void*, std::string&)
{
    FollowLanguageSetting();
    SlotInstance(WindowSlot::SchemeManager, false, false, parent);
    return true;
}

bool ShowWaterAreaManager(QWidget* parent, void*, std::string&)
{
    FollowLanguageSetting();
    SlotInstance(WindowSlot::WaterManager, false, false, parent);
    return true;
}
}  // namespace QorVexaSceneCenter

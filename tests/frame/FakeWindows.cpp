/*
 * Fake windows append a line of text to one shared list when they are built, messaged, told to
 * rebuild their tree, created or destroyed, so a test can compare the order of calls across
 * several windows. Registration passes factories, so a window's "new" entry appears when its
 * factory runs.
 */
#include "FakeWindows.h"

#include "frame/WindowSlots.h"

std::vector<std::string> g_frameEvents;

namespace {
const DialogTemplate kFakeTemplate = {1, "fake", 100, 60, nullptr, 0, 0};
}

FakeManager::FakeManager(std::string name) : CModuleDialog(kFakeTemplate), m_name(std::move(name))
{
    g_frameEvents.push_back("new " + m_name);
}

FakeManager::~FakeManager() { g_frameEvents.push_back("delete " + m_name); }

intptr_t FakeManager::OnModuleMessage(unsigned message, const ModulePayload&)
{
    g_frameEvents.push_back(m_name + " message " + std::to_string(message));
    return 0;
}

void FakeManager::RebuildTree() { g_frameEvents.push_back(m_name + " RebuildTree"); }

bool FakeManager::Create(QWidget* parent)
{
    // Counted and logged before the base class runs, so both record the attempt whatever the base
    // returns.
    ++creates;
    g_frameEvents.push_back("create " + m_name);
    return CModuleDialog::Create(parent);
}

void RegisterFakeManagers()
{
    // The cast makes the lambda return the dialog base, since a fake has two bases.
    WindowSlotRegistrar scene(WindowSlot::SceneManager,
                              [] { return static_cast<CModuleDialog*>(new FakeManager("scene")); });
    WindowSlotRegistrar water(WindowSlot::WaterManager,
                              [] { return static_cast<CModuleDialog*>(new FakeManager("water")); });
    WindowSlotRegistrar scheme(WindowSlot::SchemeManager,
                               [] { return static_cast<CModuleDialog*>(new FakeManager("scheme")); });
    WindowSlotRegistrar material(WindowSlot::MaterialManager,
                                 [] { return static_cast<CModuleDialog*>(new FakeManager("material")); });
}

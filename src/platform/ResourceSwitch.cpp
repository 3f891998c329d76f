#include "platform/ResourceSwitch.h"

#include "platform/ToolkitTranslation.h"

namespace {
const char g_thisModule = 0;
const void* g_current = nullptr;  // the host's own resources until a switch
}  // namespace

const void* CurrentResourceModule() { return g_current; }
const void* ThisResourceModule() { return &g_thisModule; }

// The module's resources bring its language for the toolkit's own texts as well.
CResourceSwitch::CResourceSwitch() : m_saved(g_current)
{
    g_current = &g_thisModule;
    UseToolkitTranslation();
}
CResourceSwitch::~CResourceSwitch() { g_current = m_saved; }

// Stand-in manager windows for the frame's slots: they record what reaches them.
#pragma once

#include <string>
#include <vector>

#include "frame/SceneWatcher.h"
#include "platform/ModuleDialog.h"

extern std::vector<std::string> g_frameEvents;

class FakeManager : public CModuleDialog, public ISceneFollower {
    Q_OBJECT
public:
    explicit FakeManager(std::string name);
    ~FakeManager() override;
    intptr_t OnModuleMessage(unsigned message, const ModulePayload& payload) override;
    void RebuildTree() override;
    bool Create(QWidget* parent) override;
    std::string m_name;
    int creates = 0;
};

// Puts fakes into the scene, water, scheme and material slots.
void RegisterFakeManagers();

// The scene manager's moves in the undo round trip (tests/undo/UndoProperty.h): ticks and unticks
// of any node's box, materials given to model types, and the rebuilds and searches that come
// between them.
#pragma once

#include "SceneFakes.h"
#include "frame/ModuleHistory.h"
#include "host/MemoryHost.h"
#include "undo/UndoProperty.h"

// The scene manager's command logic over the host, on a tree of plain records.
class SceneMoves {
public:
    explicit SceneMoves(MemoryHost& host) : m_host(host), m_handle(&host), m_commands(m_handle, m_tree, m_ui)
    {
        m_ui.onNotify = [this](const MaterialAssignment& change) { m_commands.OnTypeMaterialChanged(change); };
        m_commands.ReadSchemes();
        m_commands.RebuildTree(std::string());
    }

    bool Shows() const { return m_tree.root && m_tree.root->data.node && !m_commands.IsNoData(); }

    std::vector<UndoMove> Moves()
    {
        return {
            {"tick", [this](std::mt19937& r) { return Tick(r); }},
            {"tick", [this](std::mt19937& r) { return Tick(r); }},
            {"material", [this](std::mt19937& r) { return Material(r); }},
            {"rebuild", [this](std::mt19937&) { return m_commands.OnSceneChanged(m_filter), true; }},
            {"search", [this](std::mt19937& r) { return Search(r); }},
            {"isolate", [this](std::mt19937& r) { return Isolate(r); }},
            {"restore", [this](std::mt19937&) { return m_commands.RestoreIsolated(), true; }},
        };
    }

    // Builds the tree again from the host, as the window does when the watcher saw a change.
    void Refresh() { m_commands.OnSceneChanged(m_filter); }

private:
    template <class T>
    static T Any(std::mt19937& r, const std::vector<T>& list)
    {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(r)];
    }
    std::vector<SceneItem> Items() const
    {
        std::vector<SceneItem> out;
        for (SceneItem item : m_commands.CollectItems())
            if (m_tree.Node(item)) out.push_back(item);
        return out;
    }
    bool Tick(std::mt19937& r)
    {
        const std::vector<SceneItem> items = Items();
        if (items.empty()) return false;
        const SceneItem item = Any(r, items);
        const bool check = ToggleChecks(m_tree.CheckState(item));
        m_tree.SetCheckQuiet(item, check);
        m_commands.CheckChanged(item, check);
        return true;
    }
    bool Isolate(std::mt19937& r)
    {
        const std::vector<SceneItem> items = Items();
        if (items.empty()) return false;
        m_commands.IsolateBranch(Any(r, items));
        return true;
    }
    bool Material(std::mt19937& r)
    {
        std::vector<SceneItem> models;
        for (SceneItem item : Items()) {
            const SceneItemData data = m_tree.Data(item);
            if (data.node->kind == ModelNode && !data.material.empty() && !data.modelType.empty())
                models.push_back(item);
        }
        std::vector<MaterialRecord> library;
        m_host.GetMaterialLibrary(&library, 0);
        if (models.empty() || library.empty()) return false;
        m_commands.AssignNodeMaterial(Any(r, models), Any(r, library).m_nId);
        return true;
    }
    bool Search(std::mt19937& r)
    {
        const std::vector<SceneItem> items = Items();
        // Now and then the whole tree again.
        m_filter = items.empty() || r() % 3 == 0 ? std::string() : m_tree.Node(Any(r, items))->name.substr(0, 2);
        m_commands.Search(m_filter);
        return true;
    }

    MemoryHost& m_host;
    HostHandle m_handle;
    FakeSceneTree m_tree;
    FakeSceneUi m_ui;
    SceneCommands m_commands;
    std::string m_filter;
};

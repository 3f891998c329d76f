// The scheme manager's moves in the undo round trip (tests/undo/UndoProperty.h): its command
// logic over a host.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

#include "SchemeFakes.h"
#include "frame/ModuleHistory.h"
#include "host/MemoryHost.h"
#include "platform/GbkText.h"
#include "undo/UndoProperty.h"

inline void CollectSchemesNamed(const QJsonObject& node, std::set<std::string>* out)
{
    const QString scheme = node.value(QLatin1String("scheme")).toString();
    if (!scheme.isEmpty()) out->insert(ToGbk(scheme));
    for (const QJsonValue& child : node.value(QLatin1String("children")).toArray())
        CollectSchemesNamed(child.toObject(), out);
}

// The scheme manager's command logic over the host, on a tree of plain records read again from
// the host after every command, as the window reads it after a reload.
class SchemeMoves {
public:
    SchemeMoves(MemoryHost& host) : m_host(host), m_handle(&host), m_commands(m_handle, m_tree, m_ui)
    {
        m_commands.SetSystemScheme("渲染风格(默认)");
        m_commands.ReloadSchemes();
        SceneHost& sceneHost = host;
        sceneHost.GetMaterialLibrary(&m_library, 0);
    }

    std::vector<UndoMove> Moves()
    {
        return {
            {"add scheme", [this](std::mt19937& r) { return AddScheme(r); }},
            {"rename scheme", [this](std::mt19937& r) { return Rename(r, false); }},
            {"copy scheme", [this](std::mt19937& r) { return CopyScheme(r); }},
            {"delete scheme", [this](std::mt19937& r) { return DeleteScheme(r); }},
            {"add type", [this](std::mt19937& r) { return AddType(r); }},
            {"rename type", [this](std::mt19937& r) { return Rename(r, true); }},
            {"delete type", [this](std::mt19937& r) { return DeleteType(r); }},
            {"choose material", [this](std::mt19937& r) { return ChooseMaterial(r); }},
            {"drop material", [this](std::mt19937& r) { return DropMaterial(r); }},
        };
    }

    // Reads the host again (its schemes and its library), as the window does when the scene
    // changed.
    void Refresh()
    {
        m_commands.ReloadSchemes();
        m_library.clear();
        static_cast<SceneHost&>(m_host).GetMaterialLibrary(&m_library, 0);
    }

private:
    template <class T>
    static T Any(std::mt19937& r, const std::vector<T>& list)
    {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(r)];
    }
    std::vector<FakeNode*> Schemes() const
    {
        std::vector<FakeNode*> out;
        for (const auto& s : m_tree.top) out.push_back(s.get());
        return out;
    }
    std::vector<FakeNode*> Types() const
    {
        std::vector<FakeNode*> out;
        for (const auto& s : m_tree.top)
            for (const auto& m : s->children) out.push_back(m.get());
        return out;
    }
    std::vector<FakeNode*> Items() const
    {
        std::vector<FakeNode*> out = Schemes();
        for (FakeNode* m : Types()) out.push_back(m);
        return out;
    }
    bool Select(FakeNode* node)
    {
        m_tree.selected = node;
        return node != nullptr;
    }
    // Now and then a name that is taken (the commands refuse it and keep the old one), now and
    // then the editor left as it was.
    std::string NewName(std::mt19937& r, const std::vector<FakeNode*>& taken)
    {
        if (r() % 8 == 0 && !taken.empty()) return Any(r, taken)->name;
        if (r() % 10 == 0) return std::string();
        return "名" + std::to_string(++m_names);
    }
    // Ends the label edit the command opened with text, then reads the host again.
    void EndEdit(const std::string& text)
    {
        if (m_tree.editing) m_commands.EndLabelEdit(FakeSchemeTree::I(m_tree.editing), text);
        m_commands.ReloadSchemes();
    }

    bool AddScheme(std::mt19937& r)
    {
        m_commands.AddScheme();
        EndEdit(NewName(r, Schemes()));
        return true;
    }
    bool CopyScheme(std::mt19937& r)
    {
        if (!Select(Schemes().empty() ? nullptr : Any(r, Schemes()))) return false;
        m_commands.CopyScheme();
        EndEdit(NewName(r, Schemes()));
        return true;
    }
    bool Rename(std::mt19937& r, bool type)
    {
        const std::vector<FakeNode*> items = type ? Types() : Schemes();
        if (items.empty() || !Select(Any(r, items))) return false;
        type ? m_commands.RenameModelType() : m_commands.RenameScheme();
        const std::vector<FakeNode*> taken = type ? Types() : Schemes();
        EndEdit(NewName(r, taken));
        return true;
    }
    // Only a scheme no node names: the host forgets the nodes' scheme on a delete and has no
    // operation that gives it back.
    bool DeleteScheme(std::mt19937& r)
    {
        std::set<std::string> named;
        CollectSchemesNamed(
            QJsonDocument::fromJson(m_host.ToJson()).object().value(QLatin1String("root")).toObject(), &named);
        std::vector<FakeNode*> free;
        for (FakeNode* s : Schemes())
            if (!named.count(s->name)) free.push_back(s);
        if (free.empty() || !Select(Any(r, free))) return false;
        m_commands.DeleteScheme();
        m_commands.ReloadSchemes();
        return true;
    }
    bool AddType(std::mt19937& r)
    {
        if (Items().empty() || !Select(Any(r, Items()))) return false;
        m_commands.AddModelType();
        EndEdit(NewName(r, Types()));
        return true;
    }
    // A model type, or a scheme: all its types.
    bool DeleteType(std::mt19937& r)
    {
        if (Items().empty() || !Select(Any(r, Items()))) return false;
        m_commands.DeleteModelType();
        m_commands.ReloadSchemes();
        return true;
    }
    bool ChooseMaterial(std::mt19937& r)
    {
        if (Types().empty() || m_library.empty() || !Select(Any(r, Types()))) return false;
        m_ui.picked = Any(r, m_library).m_nId;
        m_commands.ChooseMaterial();
        m_commands.ReloadSchemes();
        return true;
    }
    bool DropMaterial(std::mt19937& r)
    {
        if (Types().empty() || m_library.empty()) return false;
        m_commands.ApplyDroppedMaterial(FakeSchemeTree::I(Any(r, Types())), Any(r, m_library).m_nId);
        m_commands.ReloadSchemes();
        return true;
    }

    MemoryHost& m_host;
    HostHandle m_handle;
    FakeSchemeTree m_tree;
    FakeSchemeUi m_ui;  // every question answered OK
    SchemeCommands m_commands;
    std::vector<MaterialRecord> m_library;
    int m_names = 0;
};

// The material manager's moves in the undo round trip (tests/undo/UndoProperty.h): its command
// logic over a host, with the real editor answering as a user does.
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "MaterialFakes.h"
#include "MaterialResources.h"
#include "frame/ModuleHistory.h"
#include "material/CDlgObjectSetting_Material.h"
#include "platform/GbkText.h"
#include "support/TestSupport.h"
#include "undo/UndoProperty.h"

// The document with its materials in name order and without their ids, then the texture
// folder's files with their contents' digests. The host makes a material again only at the end
// of its library and under a new id; neither shows to the user, who finds materials by name.
inline QByteArray MaterialsByNameAndFiles(const QByteArray& json, const QString& folder)
{
    QJsonObject top = QJsonDocument::fromJson(json).object();
    QJsonArray materials = top.value(QLatin1String("materials")).toArray();
    std::vector<QJsonObject> list;
    for (const QJsonValue& v : materials) {
        QJsonObject m = v.toObject();
        m.remove(QLatin1String("id"));
        list.push_back(m);
    }
    std::stable_sort(list.begin(), list.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QLatin1String("name")).toString() < b.value(QLatin1String("name")).toString();
    });
    QJsonArray sorted;
    for (const QJsonObject& m : list) sorted.append(m);
    top.insert(QLatin1String("materials"), sorted);
    top.remove(QLatin1String("nextMaterialId"));
    QByteArray out = QJsonDocument(top).toJson(QJsonDocument::Compact);
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        QFile file(folder + "/" + name);
        file.open(QIODevice::ReadOnly);
        out +=
            "\n" + name.toUtf8() + " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
    }
    return out;
}

// The material manager's command logic over the host, on a list of plain records read again
// from the host after every command, with the real editor answering as a user does.
class MaterialMoves {
public:
    MaterialMoves(SceneHost& host, const QString& pictures)
        : m_handle(&host), m_commands(m_handle, m_list, m_ui), m_pictures(pictures)
    {
        m_ui.editor = [this](const MaterialEditorRequest& request, MaterialRecord&) { return Edit(request); };
        m_commands.ReloadList();
    }

    std::vector<UndoMove> Moves()
    {
        return {
            {"add", [this](std::mt19937& r) { return Run(r, MaterialAdd); }},
            {"copy", [this](std::mt19937& r) { return Run(r, MaterialCopy); }},
            {"modify", [this](std::mt19937& r) { return Run(r, MaterialModify); }},
            {"delete", [this](std::mt19937& r) { return Run(r, MaterialDelete); }},
            {"rename", [this](std::mt19937& r) { return Rename(r); }},
            {"drop pictures", [this](std::mt19937& r) { return Drop(r); }},
        };
    }

    // Reads the host's library again, as the window does when the scene changed.
    void Refresh() { m_commands.ReloadList(); }

private:
    template <class T>
    static T Any(std::mt19937& r, const std::vector<T>& list)
    {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(r)];
    }
    // Now and then (taken) a name that is taken, which the rename refuses.
    std::string NewName(std::mt19937& r, bool taken)
    {
        if (taken && r() % 8 == 0 && m_list.Count() > 0)
            return m_list.Row(static_cast<int>(r() % m_list.Count())).name;
        return "材质" + std::to_string(++m_names);
    }
    std::string Picture(std::mt19937& r)
    {
        const QStringList files = QDir(m_pictures).entryList(QDir::Files, QDir::Name);
        if (files.isEmpty() || r() % 3 == 0) return std::string();
        return ToGbk(m_pictures + "/" + files[static_cast<int>(r() % files.size())]);
    }
    bool SelectAny(std::mt19937& r)
    {
        if (m_list.Count() == 0) return false;
        m_list.selected = {static_cast<int>(r() % m_list.Count())};
        return true;
    }

    bool Run(std::mt19937& r, MaterialEditMode mode)
    {
        if (mode != MaterialAdd && !SelectAny(r)) return false;
        m_name = r() % 4 == 0 ? std::string() : NewName(r, false);  // empty: the proposed name stays
        m_picture = Picture(r);
        switch (mode) {
        case MaterialAdd: m_commands.AddMaterial(); break;
        case MaterialCopy: m_commands.CopyMaterial(); break;
        case MaterialModify: m_commands.ModifyMaterial(); break;
        default: m_commands.DeleteMaterial(); break;
        }
        m_commands.ReloadList();
        return true;
    }
    // The editor itself: a new name typed (or the proposed one kept), a picture chosen, OK.
    MaterialEditorResult Edit(const MaterialEditorRequest& request)
    {
        MaterialEditorResult result;
        CDlgObjectSetting_Material editor(request, nullptr, m_handle);
        editor.Create(nullptr);
        editor.show();
        if (!m_name.empty()) editor.findChild<QLineEdit*>(IdName(IDC_EDIT_NAME))->setText(FromGbk(m_name));
        editor.m_strNewTexturePath = m_picture;
        editor.findChild<QPushButton*>(IdName(IDOK))->click();
        result.accepted = editor.result() == IDOK;
        result.record = editor.m_material;
        return result;
    }
    bool Rename(std::mt19937& r)
    {
        if (!SelectAny(r)) return false;
        const int item = m_list.selected.front();
        m_commands.BeginLabelEdit(item);
        m_commands.EndLabelEdit(item, m_list.Row(item).id, NewName(r, true));
        m_commands.ReloadList();
        return true;
    }
    bool Drop(std::mt19937& r)
    {
        std::vector<std::string> paths;
        for (int i = 1 + static_cast<int>(r() % 2); i > 0; --i) paths.push_back(Picture(r));
        paths.erase(std::remove(paths.begin(), paths.end(), std::string()), paths.end());
        if (paths.empty()) return false;
        m_commands.AddPictureFiles(paths);
        m_commands.ReloadList();
        return true;
    }

    HostHandle m_handle;
    FakeMaterialList m_list;
    FakeMaterialUi m_ui;
    MaterialCommands m_commands;
    QString m_pictures;
    std::string m_name, m_picture;
    int m_names = 0;
};

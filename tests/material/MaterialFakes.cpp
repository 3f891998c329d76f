/*
 * Stands in for the material manager's list, dialogs and host so that its command logic runs
 * without a window. The list keeps rows and pictures in separate vectors joined by each row's
 * image index, and adding, removing or reloading has to keep the two in step. The ui fake logs
 * each request, then answers from queues or callbacks the test filled beforehand. The fixture
 * installs its recording host first, so Reload can reach it through GetSceneHost.
 */
#include "MaterialFakes.h"

#include <QFile>

#include "frame/ModuleState.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "support/HostRecords.h"

void FakeMaterialList::RemoveItem(int item)
{
    const int p = rows[static_cast<size_t>(item)].image;
    // Erasing a picture shifts the later ones down, so higher indices must follow: with images 0,
    // 1, 2, removing the row of image 1 turns 2 into 1.
    pictures.erase(pictures.begin() + p);
    for (MaterialListRow& r : rows)
        if (r.image > p) --r.image;
    rows.erase(rows.begin() + item);
}

void FakeMaterialList::AppendMaterial(const MaterialRecord& material)
{
    pictures.push_back(material.m_nId);
    MaterialListRow row;
    row.name = material.m_strName;
    row.id = material.m_nId;
    // The picture is already pushed, so its index is size minus one: the third material gets image
    // 2.
    row.image = static_cast<int>(pictures.size()) - 1;
    rows.push_back(row);
}

bool FakeMaterialList::RedrawItem(int, const std::string& path)
{
    redrawn.push_back(path);
    return redrawWorks;
}

void FakeMaterialList::Reload(std::vector<MaterialRecord>& library)
{
    ++reloads;
    rows.clear();
    pictures.clear();
    library.clear();
    // With no host set, the library, rows and pictures all stay empty.
    if (SceneHost* host = GetSceneHost()) host->GetMaterialLibrary(&library, 0);
    for (const MaterialRecord& m : library) AppendMaterial(m);
}

std::vector<std::string> FakeMaterialList::Names() const
{
    std::vector<std::string> out;
    for (const MaterialListRow& r : rows) out.push_back(r.name);
    return out;
}

std::vector<int> FakeMaterialList::ImagesOfRows() const
{
    std::vector<int> out;
    // at() makes a stale or negative index throw instead of reading a wrong picture.
    for (const MaterialListRow& r : rows) out.push_back(pictures.at(static_cast<size_t>(r.image)));
    return out;
}

int FakeMaterialUi::Message(const std::string& text, MessageCaption caption, MessageButtons buttons,
                            MessageIcon icon)
{
    messages.push_back({text, caption, buttons, icon});
    if (answers.empty()) return IDOK;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

MaterialEditorResult FakeMaterialUi::RunEditor(const MaterialEditorRequest& request)
{
    editorRequests.push_back(request);
    MaterialRecord record;
    if (request.prepare) request.prepare(record);
    MaterialEditorResult result;
    result.record = record;
    // The callback's result replaces the whole default, so it must fill in record itself.
    if (editor) result = editor(request, record);
    return result;
}

DeleteReminderAnswer FakeMaterialUi::RunDeleteReminder(bool inUse)
{
    remindersInUse.push_back(inUse);
    // Runs before the queue is checked, so the hook can still add the answer used here.
    if (duringReminder) duringReminder();
    if (reminderAnswers.empty()) return DeleteReminderAnswer{true, false, false};
    const DeleteReminderAnswer a = reminderAnswers.front();
    reminderAnswers.pop_front();
    return a;
}

std::vector<std::string> FakeMaterialUi::Texts() const
{
    std::vector<std::string> out;
    for (const FakeUiMessage& m : messages) out.push_back(m.text);
    return out;
}

MaterialLogicFixture::MaterialLogicFixture()
{
    hostScope.Install(&host);
    host.textureFolder = ToGbk(folder.path());
}

std::string MaterialLogicFixture::WriteFile(const std::string& name)
{
    const std::string path = JoinPath(host.textureFolder, name);
    QFile f(NativePath(path));
    f.open(QIODevice::WriteOnly);
    f.write("picture");
    return path;
}

bool MaterialLogicFixture::FileInFolder(const std::string& name) const
{
    return FileExists(JoinPath(host.textureFolder, name));
}

int MaterialLogicFixture::AddMaterial(const std::string& name, const std::string& texture)
{
    host.library.push_back(Material(static_cast<int>(host.nextMaterialId++), name, texture));
    return host.library.back().m_nId;
}

void MaterialLogicFixture::Open()
{
    commands.ReloadList();
    // Cleared after the load, so tests count only later reloads; repaints and the ui's logs are
    // not reset.
    list.reloads = 0;
    host.ClearCalls();
}

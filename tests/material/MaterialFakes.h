// A list of plain records and a scripted window for the material manager's command logic.
#pragma once

#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "material/MaterialCommands.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"

// Pictures are the ids of the materials they were drawn for, in picture order.
class FakeMaterialList : public IMaterialList {
public:
    int Count() const override { return static_cast<int>(rows.size()); }
    const MaterialListRow& Row(int item) const override { return rows[static_cast<size_t>(item)]; }
    // Ascending as the window's list answers, whatever order a test selected in.
    std::vector<int> SelectedItems() const override
    {
        std::vector<int> out = selected;
        std::sort(out.begin(), out.end());
        return out;
    }
    void SetName(int item, const std::string& name) override { rows[static_cast<size_t>(item)].name = name; }
    void RemoveItem(int item) override;
    void AppendMaterial(const MaterialRecord& material) override;
    bool RedrawItem(int item, const std::string& path) override;
    void ShowRows(std::vector<MaterialListRow>& shown) override { rows = shown; }
    bool PicturesMatch(size_t librarySize) const override { return librarySize == pictures.size(); }
    void Reload(std::vector<MaterialRecord>& library) override;
    void Repaint() override { ++repaints; }

    // Tests' helpers.
    std::vector<std::string> Names() const;
    std::vector<int> ImagesOfRows() const;

    std::vector<MaterialListRow> rows;
    std::vector<int> pictures;
    std::vector<int> selected;
    std::vector<std::string> redrawn;  // the paths items were redrawn from
    bool redrawWorks = true;
    int reloads = 0;
    int repaints = 0;
};

struct FakeUiMessage {
    std::string text;
    MessageCaption caption;
    MessageButtons buttons;
    MessageIcon icon;
};

class FakeMaterialUi : public IMaterialManagerUi {
public:
    int Message(const std::string& text, MessageCaption caption, MessageButtons buttons,
                MessageIcon icon) override;
    MaterialEditorResult RunEditor(const MaterialEditorRequest& request) override;
    DeleteReminderAnswer RunDeleteReminder(bool inUse) override;
    void ClosePickerLater() override { ++closes; }
    bool Progress(int done, int total) override
    {
        progress.push_back(std::to_string(done) + "/" + std::to_string(total));
        return true;
    }
    void ProgressEnd() override { progress.push_back("end"); }

    std::vector<std::string> Texts() const;

    std::deque<int> answers;  // Message's answers in order; IDOK when none is left
    std::vector<FakeUiMessage> messages;
    // The editor: the record it starts from is prepared; then this runs (stored when it accepts).
    std::function<MaterialEditorResult(const MaterialEditorRequest&, MaterialRecord&)> editor;
    std::vector<MaterialEditorRequest> editorRequests;
    std::deque<DeleteReminderAnswer> reminderAnswers;  // confirmed when none is left
    std::function<void()> duringReminder;
    std::vector<bool> remindersInUse;
    int closes = 0;
    std::vector<std::string> progress;  // "done/total" of each step, "end" when it closed
};

// A host with a library and an empty texture folder, set as the module's host for the test's
// lifetime.
struct MaterialLogicFixture {
    MaterialLogicFixture();
    QTemporaryDir folder;
    RecordingHost host;
    FakeMaterialList list;
    FakeMaterialUi ui;
    HostHandle hostHandle{&host};
    MaterialCommands commands{hostHandle, list, ui};
    SceneHostScope hostScope;  // the host before the test comes back after it
    // Appends a material to the host's library; returns its id.
    int AddMaterial(const std::string& name, const std::string& texture = "");
    // A file of that name in the texture folder, and its path.
    std::string WriteFile(const std::string& name);
    bool FileInFolder(const std::string& name) const;
    // Reads the library into the list, then forgets the calls so far.
    void Open();
};

// The material manager's list: built from the host's library with a thumbnail pair per material,
// the report columns, and the in-use filter.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <set>

#include "frame/ModuleState.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"
#include "material/MaterialRecordOps.h"
#include "material/MaterialThumbnails.h"
#include "material/TextureFiles.h"
#include "material/UsedMaterialFilter.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"

namespace {
// A reload that has taken this long shows its progress (and lets the rest of the program run).
constexpr qint64 kProgressAfterMs = 500;
constexpr qint64 kProgressStepMs = 50;

MaterialListRow RowFor(const MaterialRecord& m, int image)
{
    MaterialListRow row;
    row.name = m.m_strName;
    row.id = m.m_nId;
    row.image = image;
    return row;
}

// The columns of a row from a file (left empty when it cannot be opened).
void Describe(MaterialListRow& row, const std::string& path)
{
    if (!path.empty()) DescribePictureFile(path, &row.columns);
}
}  // namespace

void CDlgFaceStyleManager::ReloadMaterialList()
{
    if (m_reloading) {
        // Asked again while the list is being built (from another window, during the progress
        // dialog): build it once more from the start when the current pass stops.
        m_reloadAgain = true;
        return;
    }
    QPointer<CDlgFaceStyleManager> alive(this);
    m_reloading = true;
    do {
        m_reloadAgain = false;
        m_model->Clear();
        m_bigImages.Clear();
        m_smallImages.Clear();
        SceneHost* host = GetSceneHost();
        std::vector<MaterialRecord> library;
        if (!host || !host->GetMaterialLibrary(&library, 0)) {
            m_library.clear();
            break;
        }
        m_library = std::move(library);

        QElapsedTimer clock;
        clock.start();
        qint64 lastStep = 0;
        QPointer<QProgressDialog> progress;
        std::vector<MaterialListRow> pending;
        const std::vector<MaterialRecord> materials = m_library;  // stays put while events run
        for (size_t i = 0; i < materials.size(); ++i) {
            const MaterialThumbnails t = MakeMaterialThumbnails(materials[i]);
            const int image = m_bigImages.Add(t.big);
            m_smallImages.Add(t.small);
            MaterialListRow row = RowFor(materials[i], image);
            Describe(row, t.path);
            pending.push_back(std::move(row));

            const qint64 now = clock.elapsed();
            if (now < kProgressAfterMs || now - lastStep < kProgressStepMs) continue;
            lastStep = now;
            m_model->Append(pending);
            if (!progress) {
                progress = new QProgressDialog(this);
                progress->setWindowModality(Qt::WindowModal);
                progress->setCancelButton(nullptr);
                progress->setMinimumDuration(0);
                progress->setAutoClose(false);
                progress->setAutoReset(false);
                progress->setWindowTitle(windowTitle());
                progress->setLabelText(FromGbk("正在载入材质..."));
                progress->setRange(0, static_cast<int>(materials.size()));
                progress->show();
            }
            progress->setValue(static_cast<int>(i + 1));
            QCoreApplication::processEvents();
            if (!alive) return;  // the window was closed for good meanwhile
            if (m_reloadAgain) break;
        }
        if (progress) delete progress.data();
        if (m_reloadAgain) continue;
        m_model->Append(pending);
    } while (m_reloadAgain);
    m_reloading = false;
    m_model->SetImageLists(&m_bigImages, &m_smallImages);
}

bool CDlgFaceStyleManager::AddMaterialItem(const MaterialRecord& material)
{
    // A material whose texture and placeholder both cannot be read still gets its own (drawn)
    // pictures, so that picture i keeps belonging to material i.
    const MaterialThumbnails t = MakeMaterialThumbnails(material);
    const int image = m_bigImages.Add(t.big);
    m_smallImages.Add(t.small);
    MaterialListRow row = RowFor(material, image);
    Describe(row, t.path);
    m_model->Append(row);
    return true;
}

void CDlgFaceStyleManager::FillReportColumns(int item, const std::string& path)
{
    if (item < 0 || item >= m_model->Count()) return;
    MaterialReportColumns columns = m_model->Row(item).columns;
    if (DescribePictureFile(path, &columns)) m_model->SetColumns(item, columns);
}

int CDlgFaceStyleManager::LibraryIndexOfItem(int item) const
{
    if (item < 0 || item >= m_model->Count()) return -1;
    const MaterialListRow& row = m_model->Row(item);
    // Picture i is material i; the id confirms it (and tells duplicates of an id apart).
    if (row.image >= 0 && row.image < static_cast<int>(m_library.size()) &&
        m_library[static_cast<size_t>(row.image)].m_nId == row.id)
        return row.image;
    return FindMaterialIndexById(m_library, row.id);
}

bool CDlgFaceStyleManager::LibraryMatchesPictures() const
{
    return static_cast<int>(m_library.size()) == m_bigImages.Count() &&
           m_bigImages.Count() == m_smallImages.Count();
}

void CDlgFaceStyleManager::ShowOnlyUsedMaterials(bool on)
{
    SceneHost* host = GetSceneHost();
    std::string folder;
    auto texturePath = [&](int libraryIndex) {
        if (libraryIndex < 0 || libraryIndex >= static_cast<int>(m_library.size())) return std::string();
        return TextureFilePath(folder, m_library[static_cast<size_t>(libraryIndex)].m_strTexture);
    };
    std::vector<MaterialListRow> rows;
    if (on) {
        std::set<std::string> used;
        if (host) host->GetUsedMaterialNames(&used, 0);
        std::vector<std::string> texts;
        texts.reserve(static_cast<size_t>(m_model->Count()));
        for (int i = 0; i < m_model->Count(); ++i) texts.push_back(m_model->Row(i).name);
        for (const UsedMaterialItem& u : SelectUsedMaterials(texts, used)) {
            const MaterialListRow& old = m_model->Row(u.item);
            MaterialListRow row;
            row.name = u.name;
            row.id = old.id;
            row.image = old.image;
            rows.push_back(row);
        }
        const bool haveFolder = host && host->GetTextureFolder(&folder);
        m_model->Clear();
        for (MaterialListRow& row : rows) {
            if (haveFolder) {
                int index = row.image;
                if (index < 0 || index >= static_cast<int>(m_library.size()) ||
                    m_library[static_cast<size_t>(index)].m_nId != row.id)
                    index = FindMaterialIndexById(m_library, row.id);
                Describe(row, texturePath(index));
            }
        }
    } else {
        m_model->Clear();
        const bool haveFolder = host && host->GetTextureFolder(&folder);
        for (size_t i = 0; i < m_library.size(); ++i) {
            MaterialListRow row = RowFor(m_library[i], static_cast<int>(i));
            if (haveFolder) Describe(row, texturePath(static_cast<int>(i)));
            rows.push_back(std::move(row));
        }
    }
    m_model->Append(rows);
}

bool CDlgFaceStyleManager::ReplaceThumbnails(int item, int image, const std::string& path)
{
    MaterialThumbnails t;
    if (!MakeFileThumbnails(path, &t)) return false;
    m_bigImages.Replace(image, t.big);
    m_smallImages.Replace(image, t.small);
    m_model->ImageChanged(image);
    FillReportColumns(item, path);
    return true;
}

void CDlgFaceStyleManager::RemovePicture(int p)
{
    m_bigImages.Remove(p);
    m_smallImages.Remove(p);
    m_model->LowerImagesAbove(p);
}

// The material manager's list: built from the host's library with a thumbnail pair per material,
// and the report columns; the list as the commands see it.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>
#include <deque>
#include <set>

#include "frame/ModuleState.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"
#include "material/MaterialRecordOps.h"
#include "material/MaterialThumbnails.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

namespace {
// A reload that has taken this long shows its progress (and lets the rest of the program run).
constexpr qint64 kProgressAfterMs = 500;
// Each step repaints the dialog and the grown list: ten a second look live; twenty took about 2%
// of a long reload.
constexpr qint64 kProgressStepMs = 100;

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
        SceneHost* host = ModuleHost().Get();
        std::vector<MaterialRecord> library;
        std::vector<MaterialRecord>& kept = m_commands.Library();
        if (!host || !host->GetMaterialLibrary(&library, 0)) {
            kept.clear();
            break;
        }
        kept = std::move(library);

        QElapsedTimer clock;
        clock.start();
        qint64 lastStep = 0;
        QPointer<QProgressDialog> progress;
        std::vector<MaterialListRow> pending;
        const std::vector<MaterialRecord> materials = kept;  // stays put while events run
        // Material i's thumbnails are drawn on the drawer's thread while the host reads the
        // pictures that follow here; each joins the list in order once drawn. The drawer is waited
        // for on every way out of this pass.
        ThumbnailDrawer drawer;
        std::deque<PendingThumbnails> drawing;  // given to the drawer, oldest first
        size_t landed = 0;                      // materials in the list (and the image lists) so far
        const auto land = [&](PendingThumbnails& p, const ThumbnailPair& drawn) {
            const MaterialThumbnails t = FinishMaterialThumbnails(p, drawn);
            const int image = m_bigImages.Add(t.big);
            m_smallImages.Add(t.small);
            MaterialListRow row = RowFor(materials[landed++], image);
            Describe(row, t.path);
            pending.push_back(std::move(row));
        };
        const auto landOldest = [&] {
            const ThumbnailPair drawn = drawer.Take();
            land(drawing.front(), drawn);
            drawing.pop_front();
        };
        const auto landDrawn = [&] {
            while (!drawing.empty() && drawer.OldestDrawn()) landOldest();
        };
        const auto landAll = [&] {
            while (!drawing.empty()) landOldest();
        };
        for (size_t i = 0; i < materials.size(); ++i) {
            // A texture shared with one being drawn is kept in the cache first, and found there.
            PendingThumbnails next = BeginMaterialThumbnails(
                ModuleHost().Get(), materials[i], ThumbnailBackground(), [&](const std::string& key) {
                    if (std::any_of(drawing.begin(), drawing.end(),
                                    [&](const PendingThumbnails& d) { return d.key == key; }))
                        landAll();
                });
            if (next.NeedsDrawing()) {
                landDrawn();
                if (drawer.Count() >= ThumbnailDrawer::kDepth) landOldest();
                drawing.push_back(std::move(next));
                drawer.Draw(drawing.back().source, drawing.back().background);
            } else {
                landAll();
                land(next, ThumbnailPair());
            }

            const qint64 now = clock.elapsed();
            if (now < kProgressAfterMs || now - lastStep < kProgressStepMs) continue;
            lastStep = now;
            landDrawn();
            m_model->Append(pending);
            if (!progress)
                progress = NewProgressDialog(TR_NOOP("正在载入材质..."), static_cast<int>(materials.size()));
            progress->setValue(static_cast<int>(landed));  // the rows shown
            QCoreApplication::processEvents();
            if (!alive) return;  // the window was closed for good meanwhile
            if (m_reloadAgain) break;
        }
        landAll();
        if (progress) delete progress.data();
        if (m_reloadAgain) continue;
        m_model->Append(pending);
    } while (m_reloadAgain);
    m_reloading = false;
    m_model->SetImageLists(&m_bigImages, &m_smallImages);
}

QProgressDialog* CDlgFaceStyleManager::NewProgressDialog(const char* label, int total)
{
    auto* progress = new QProgressDialog(this);
    progress->setWindowModality(Qt::WindowModal);
    progress->setCancelButton(nullptr);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setWindowTitle(windowTitle());
    progress->setLabelText(Tr(label));
    progress->setRange(0, total);
    progress->show();
    return progress;
}

void CDlgFaceStyleManager::AppendMaterial(const MaterialRecord& material)
{
    // A material whose texture and placeholder both cannot be read still gets its own (drawn)
    // pictures, so that picture i keeps belonging to material i.
    const MaterialThumbnails t = MakeMaterialThumbnails(ModuleHost().Get(), material, ThumbnailBackground());
    const int image = m_bigImages.Add(t.big);
    m_smallImages.Add(t.small);
    MaterialListRow row = RowFor(material, image);
    Describe(row, t.path);
    m_model->Append(row);
}

void CDlgFaceStyleManager::FillReportColumns(int item, const std::string& path)
{
    if (item < 0 || item >= m_model->Count()) return;
    MaterialReportColumns columns = m_model->Row(item).columns;
    if (DescribePictureFile(path, &columns)) m_model->SetColumns(item, columns);
}

int CDlgFaceStyleManager::Count() const { return m_model->Count(); }

const MaterialListRow& CDlgFaceStyleManager::Row(int item) const { return m_model->Row(item); }

void CDlgFaceStyleManager::SetName(int item, const std::string& name) { m_model->SetName(item, name); }

void CDlgFaceStyleManager::ShowRows(std::vector<MaterialListRow>& rows)
{
    m_model->Clear();
    m_model->Append(rows);
}

bool CDlgFaceStyleManager::PicturesMatch(size_t librarySize) const
{
    return static_cast<int>(librarySize) == m_bigImages.Count() && m_bigImages.Count() == m_smallImages.Count();
}

QRgb CDlgFaceStyleManager::ThumbnailBackground() const
{
    return CurrentView()->palette().color(QPalette::Base).rgb();
}

void CDlgFaceStyleManager::Repaint() { CurrentView()->viewport()->update(); }

bool CDlgFaceStyleManager::RedrawItem(int item, const std::string& path)
{
    const int image = m_model->Row(item).image;
    MaterialThumbnails t;
    if (!MakeFileThumbnails(path, &t, ThumbnailBackground())) return false;
    m_bigImages.Replace(image, t.big);
    m_smallImages.Replace(image, t.small);
    m_model->ImageChanged(image);
    FillReportColumns(item, path);
    return true;
}

void CDlgFaceStyleManager::RemoveItem(int item)
{
    const int p = m_model->Row(item).image;
    m_bigImages.Remove(p);
    m_smallImages.Remove(p);
    m_model->LowerImagesAbove(p);
    m_model->Remove(item);
}

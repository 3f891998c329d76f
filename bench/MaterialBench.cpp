// Reloading the material list: n materials, each with its own 512 x 512 JPEG texture, against
// the floor of the same work done bare (two decodes, two area scales, two temporary-file round
// trips per material), measured side by side in each iteration.
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "host/MemoryHost.h"
#include <chrono>
#include <map>
#include <memory>

#include "frame/ModuleState.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/Picture.h"

namespace {
// The demo's host, answering what a reload needs from prepared data as fast as it can: the
// library, the texture folder, the pictures, the temporary file.
class BenchHost : public MemoryHost {
public:
    std::vector<MaterialRecord> library;
    std::string folder, tempPath;

    bool GetMaterialLibrary(std::vector<MaterialRecord>* out, int) override
    {
        *out = library;
        return true;
    }
    bool GetTextureFolder(std::string* f) override
    {
        *f = folder;
        return true;
    }
    bool LoadTextureImage(std::string path, QImage* picture, int) override
    {
        QImageReader reader(NativePath(path));
        return reader.read(picture);
    }
    std::string GetTempImagePath(std::string) override { return tempPath; }

};

// A texture folder with n pictures (and the placeholder), made once per size.
struct BenchLibrary {
    QTemporaryDir dir;
    BenchHost host;

    explicit BenchLibrary(int n)
    {
        host.folder = ToGbk(dir.path()) + "/textures";
        QDir().mkpath(NativePath(host.folder));
        host.tempPath = ToGbk(dir.path()) + "/thumbnail.bmp";
        for (int i = 0; i <= n; ++i) {
            QImage img(512, 512, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
            QPainter p(&img);
            p.setPen(QPen(QColor::fromHsv((i * 53) % 360, 200, 90), 6));
            for (int k = 0; k < 512; k += 32 + i % 16) {
                p.drawLine(k, 0, 0, k);
                p.drawLine(511 - k, 511, 511, 511 - k);
            }
            p.end();
            const std::string name = i == n ? std::string("default.jpg") : "tex_" + std::to_string(i) + ".jpg";
            img.save(NativePath(JoinPath(host.folder, name)), "JPG", 85);
            if (i == n) break;
            MaterialRecord m;
            m.m_nId = i + 1;
            m.m_strName = "材质_" + std::to_string(i);
            m.m_strTexture = name;
            host.library.push_back(m);
        }
    }
};

BenchLibrary& Library(int n)
{
    static std::map<int, std::unique_ptr<BenchLibrary>> made;
    auto& slot = made[n];
    if (!slot) slot = std::make_unique<BenchLibrary>(n);
    return *slot;
}

// The same decodes, scales and temporary-file round trips as a reload, with nothing around them.
void FloorPass(BenchLibrary& lib)
{
    for (const MaterialRecord& m : lib.host.library) {
        for (int edge : {100, 32}) {
            QImage source;
            lib.host.LoadTextureImage(JoinPath(lib.host.folder, m.m_strTexture), &source, 1);
            QImage thumbnail = ScalePictureArea(source, edge, edge);
            QImage back;
            SavePicture(thumbnail, lib.host.tempPath);
            LoadPicture(lib.host.tempPath, &back);
            benchmark::DoNotOptimize(back);
        }
    }
}

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Each iteration runs the floor and then the reload, so both see the same machine. The time
// reported is the reload's; "floor_ms" is the floor's and "ratio" the median of the pairs.
void BM_MaterialListReload(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    BenchLibrary& lib = Library(n);
    SetSceneHost(&lib.host);
    auto manager = std::make_unique<CDlgFaceStyleManager>(nullptr);
    manager->Create(nullptr);
    manager->show();
    QApplication::processEvents();
    std::vector<double> ratios, floors;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        FloorPass(lib);
        const auto t1 = std::chrono::steady_clock::now();
        manager->ReloadMaterialList();
        QApplication::processEvents();  // the list lays itself out
        const auto t2 = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(t1, t2));
        floors.push_back(Seconds(t0, t1));
        ratios.push_back(Seconds(t1, t2) / Seconds(t0, t1));
    }
    if (manager->ListModel()->Count() != n) state.SkipWithError("the list is incomplete");
    std::sort(ratios.begin(), ratios.end());
    std::sort(floors.begin(), floors.end());
    if (!ratios.empty()) {
        state.counters["ratio"] = ratios[ratios.size() / 2];
        state.counters["floor_ms"] = floors[floors.size() / 2] * 1e3;
    }
    manager.reset();
    SetSceneHost(nullptr);
}
}  // namespace

BENCHMARK(BM_MaterialListReload)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Reloading the material list of n materials, each with its own 512 x 512 JPEG texture, beside
// the floor of the same visible work done bare on one thread: one full decode and two scales of
// each picture with Qt's averaging scale ("floor_threads" is the process's CPU time over the
// floor's own thread's while it runs: 1 when nothing else took part). Three states of the
// thumbnail cache: cold (nothing kept), warm in the process, warm from disk (memory forgotten,
// as after a restart). Floor and reload alternate which goes first;
// both end by draining pending events. "ratio" is the median of the pairs' reload / floor, with
// the quartiles beside it ("ratio_q1", "ratio_q3") to show how noisy the machine was; a shared
// machine changes speed within seconds, so the cold case at 1,000 runs more pairs.
// The cache's disk writes begin on a thread of their own once the reload stops asking for more,
// after the list is shown; the bench waits for them off the reload's clock, so that the floor
// never shares the machine with them, and counts them apart: "write_behind_ms" is how long they
// went on, "ratio_with_writes" the median of (reload + writes) / floor. Cold, the host's decode of
// every picture alone is timed in each round too, the limit no reload can pass (the host is not
// thread-safe, so its decodes follow one another): "decode_ms", and "ratio_to_decode" the median of
// reload / decode with its quartiles; "decode_in_reload_ms" is how long the reload's own calls to
// the host's decode took.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>

#include "host/MemoryHost.h"

#include "frame/ModuleState.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"
#include "material/ThumbnailCache.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/Picture.h"

namespace {
// The demo's host, answering what a reload needs from prepared data as fast as it can: the
// library, the texture folder, the pictures.
class BenchHost : public MemoryHost {
public:
    std::vector<MaterialRecord> library;
    std::string folder;
    double decodeSeconds = 0;  // spent in LoadTextureImage so far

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
        const auto t0 = std::chrono::steady_clock::now();
        QImageReader reader(NativePath(path));
        const bool read = reader.read(picture);
        decodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return read;
    }
};

// A texture folder with n pictures (and the placeholder), made once per size, and a cache folder.
struct BenchLibrary {
    QTemporaryDir dir;
    BenchHost host;
    std::string cacheFolder;

    explicit BenchLibrary(int n)
    {
        host.folder = ToGbk(dir.path()) + "/textures";
        cacheFolder = dir.path().toStdString() + "/cache/thumbnails";
        QDir().mkpath(NativePath(host.folder));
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

// What any list of these thumbnails has to do, the plainest Qt way: decode each picture once and
// scale it twice with Qt's own averaging scale. Called from the interface thread, that scale hands
// a large picture to Qt's global thread pool in pieces; the floor is the work of one thread, see
// OnOneThread.
void FloorPass(BenchLibrary& lib)
{
    for (const MaterialRecord& m : lib.host.library) {
        QImage source;
        lib.host.LoadTextureImage(JoinPath(lib.host.folder, m.m_strTexture), &source, 1);
        QImage big = source.scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage small = source.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(big);
        benchmark::DoNotOptimize(small);
    }
}

// What no list can do without: the host's decode of each picture alone, on the interface thread
// (the host is not thread-safe).
void DecodePass(BenchLibrary& lib)
{
    for (const MaterialRecord& m : lib.host.library) {
        QImage source;
        lib.host.LoadTextureImage(JoinPath(lib.host.folder, m.m_strTexture), &source, 1);
        benchmark::DoNotOptimize(source);
    }
}

enum Warmth { Cold = 0, WarmMemory = 1, WarmDisk = 2 };

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The value a share q of the sorted values lies below (0.5: the median).
double Quantile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (v[above] - v[below]) * (at - static_cast<double>(below));
}
double Median(const std::vector<double>& v) { return Quantile(v, 0.5); }

double CpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs work on a thread of Qt's global pool and waits for it: from a thread of that pool Qt's
// scale does not split itself over the pool, so the work stays on one thread from start to end.
// The process's CPU time over that thread's own while it ran goes to *threads.
template <class Work>
void OnOneThread(Work work, double* threads)
{
    QSemaphore done;
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    double own = 0;
    QThreadPool::globalInstance()->start([&] {
        const double t0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        work();
        own = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
        done.release();
    });
    done.acquire();
    *threads = own > 0 ? (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / own : 0;
}

template <class Work>
double Timed(Work work)
{
    const auto t0 = Clock::now();
    work();
    QApplication::processEvents();  // whatever the work left pending is part of it
    return Seconds(Clock::now() - t0);
}

void BM_MaterialListReload(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto warmth = static_cast<Warmth>(state.range(1));
    BenchLibrary& lib = Library(n);
    SetSceneHost(&lib.host);
    ThumbnailCache& cache = ThumbnailCache::Shared();
    const std::string savedFolder = cache.Folder();
    QDir(QString::fromStdString(lib.cacheFolder)).removeRecursively();
    cache.SetFolder(lib.cacheFolder);
    auto manager = std::make_unique<CDlgFaceStyleManager>(nullptr);
    manager->Create(nullptr);  // the first reload fills the cache
    manager->show();
    QApplication::processEvents();

    // Off the clock, before the floor and before the reload alike: the writes asked for are done
    // and the cache is as this case wants it, so that neither pass follows work the other does not
    // (a folder of files just written, say).
    const auto settle = [&] {
        cache.WaitForWrites();
        if (warmth == Cold) QDir(QString::fromStdString(lib.cacheFolder)).removeRecursively();
        if (warmth != WarmMemory) cache.SetFolder(lib.cacheFolder);  // forgets memory
    };
    std::vector<double> ratios, withWrites, floors, floorThreads, reloads, writesBehind, decodes, toDecode,
        hostInReload;
    // Cold, the host's decode alone is timed beside them too: the limit of what a reload can do.
    const int passes = warmth == Cold ? 3 : 2;
    for (auto _ : state) {
        // Each pass goes first in turn.
        const size_t first = ratios.size() % static_cast<size_t>(passes);
        double floor = 0, reload = 0, decode = 0;
        for (int k = 0; k < passes; ++k) {
            settle();
            const int pass = static_cast<int>((first + static_cast<size_t>(k)) % static_cast<size_t>(passes));
            if (pass == 0) {
                double threads = 0;
                floor = Timed([&] { OnOneThread([&] { FloorPass(lib); }, &threads); });
                floorThreads.push_back(threads);
            } else if (pass == 1) {
                const double before = lib.host.decodeSeconds;
                reload = Timed([&] { manager->ReloadMaterialList(); });
                hostInReload.push_back(lib.host.decodeSeconds - before);
                // The cache files are written by a thread of their own after the list is shown;
                // they are waited for here, so that the floor never shares the machine with them.
                writesBehind.push_back(Timed([&] { cache.WaitForWrites(); }));
            } else {
                decode = Timed([&] { DecodePass(lib); });
            }
        }
        state.SetIterationTime(reload);
        floors.push_back(floor);
        reloads.push_back(reload);
        ratios.push_back(reload / floor);
        withWrites.push_back((reload + writesBehind.back()) / floor);
        if (passes == 3) {
            decodes.push_back(decode);
            toDecode.push_back(reload / decode);
        }
    }
    if (manager->ListModel()->Count() != n) state.SkipWithError("the list is incomplete");
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_q1"] = Quantile(ratios, 0.25);
    state.counters["ratio_q3"] = Quantile(ratios, 0.75);
    state.counters["ratio_with_writes"] = Median(withWrites);
    state.counters["floor_ms"] = Median(floors) * 1e3;
    state.counters["floor_threads"] = Median(floorThreads);
    state.counters["us_per_material"] = Median(reloads) * 1e6 / n;
    state.counters["write_behind_ms"] = Median(writesBehind) * 1e3;
    if (!decodes.empty()) {
        state.counters["decode_ms"] = Median(decodes) * 1e3;
        state.counters["decode_in_reload_ms"] = Median(hostInReload) * 1e3;
        state.counters["ratio_to_decode"] = Median(toDecode);
        state.counters["to_decode_q1"] = Quantile(toDecode, 0.25);
        state.counters["to_decode_q3"] = Quantile(toDecode, 0.75);
    }
    manager.reset();
    cache.SetFolder(savedFolder);
    SetSceneHost(nullptr);
}

// The look at each texture's header that refuses one above the pixel budget before the host is
// asked to decode it: "us_per_file".
void BM_PictureSizePeek(benchmark::State& state)
{
    BenchLibrary& lib = Library(static_cast<int>(state.range(0)));
    std::vector<std::string> paths;
    for (const MaterialRecord& m : lib.host.library) paths.push_back(JoinPath(lib.host.folder, m.m_strTexture));
    std::vector<double> perFile;
    for (auto _ : state) {
        const double seconds = Timed([&] {
            for (const std::string& path : paths) {
                QSize size;
                if (!PeekPictureSize(path, &size) || size != QSize(512, 512))
                    state.SkipWithError("a size not told");
            }
        });
        perFile.push_back(seconds * 1e6 / static_cast<double>(paths.size()));
    }
    state.counters["us_per_file"] = Median(perFile);
}
}  // namespace

// What every case shares: argument names, milliseconds, the time each pass measured itself.
void ReloadCase(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"materials", "warmth"})->Unit(benchmark::kMillisecond)->UseManualTime();
}

// 100 materials: a pair takes a second, so many pairs cost little. 1,000: a cold pair takes
// seconds, long enough for a shared machine's speed to change within it, so it gets more pairs
// than the warm ones, whose ratios are far from their targets.
BENCHMARK(BM_MaterialListReload)
    ->Apply(ReloadCase)
    ->Args({100, Cold})
    ->Args({100, WarmMemory})
    ->Args({100, WarmDisk})
    ->Iterations(30);
BENCHMARK(BM_MaterialListReload)->Apply(ReloadCase)->Args({1000, Cold})->Iterations(20);
BENCHMARK(BM_PictureSizePeek)->ArgName("materials")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaterialListReload)
    ->Apply(ReloadCase)
    ->Args({1000, WarmMemory})
    ->Args({1000, WarmDisk})
    ->Iterations(10);

// The benchmark program's main: one QApplication (offscreen unless told otherwise), the module's
// settings kept in a temporary folder, and after the run the ratio of every benchmark "Name/arg"
// to its floor "NameFloor/arg" measured in the same run.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

#include "frame/Settings.h"
#include "platform/GbkText.h"

namespace {
class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Aggregate rows such as the mean of repetitions are skipped, and zero iterations would
        // divide by zero. Two seconds over 40 iterations is kept as 0.05.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                m_seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // The ratios wait until here because a floor may run after the benchmark it belongs to.
        for (const auto& [name, seconds] : m_seconds) {
            const size_t slash = name.find('/');
            const std::string family = name.substr(0, slash);
            // A floor gets no ratio of its own.
            if (family.size() > 5 && family.compare(family.size() - 5, 5, "Floor") == 0) continue;
            // The part from the slash on is kept whole: "Draw/10" looks for "DrawFloor/10", and
            // plain "Draw" for "DrawFloor".
            const std::string floorName =
                family + "Floor" + (slash == std::string::npos ? std::string() : name.substr(slash));
            auto floor = m_seconds.find(floorName);
            if (floor == m_seconds.end() || floor->second <= 0) continue;
            std::printf("ratio %-40s %.3f  (%.1f ms against a floor of %.1f ms)\n", name.c_str(),
                        seconds / floor->second, seconds * 1e3, floor->second * 1e3);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_seconds;
};
}  // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform while being constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    // The folder is deleted when main returns, so it outlasts the run.
    SetModuleFolderOverride(ToGbk(settings.path()));
    // Takes the library's own flags out of argv, so whatever is left is reported as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FloorRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

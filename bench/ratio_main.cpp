// Runs the registered benchmarks, then prints "NAME / COMPANION = ratio" for
// every benchmark NAME that has a companion: NAMEFloor, the same work minus
// the cost measured, or NAMELongDouble, the same work in the x87's long double.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> timeByName; // real time per iteration, ns

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                timeByName[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

const std::string companionSuffixes[] = {"Floor", "LongDouble"};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, time] : reporter.timeByName) {
        for (const std::string& suffix : companionSuffixes) {
            const auto companion = reporter.timeByName.find(name + suffix);
            if (companion != reporter.timeByName.end())
                std::printf("ratio %s / %s = %.2f\n", name.c_str(), companion->first.c_str(), time / companion->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}

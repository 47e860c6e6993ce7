// Runs the registered benchmarks, then prints "NAME / FLOOR = ratio" for every
// benchmark NAME that has a companion NAMEFloor.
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

const std::string floorSuffix = "Floor";

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, time] : reporter.timeByName) {
        const auto floor = reporter.timeByName.find(name + floorSuffix);
        if (floor != reporter.timeByName.end())
            std::printf("ratio %s / %s = %.2f\n", name.c_str(), floor->first.c_str(), time / floor->second);
    }
    benchmark::Shutdown();
    return 0;
}

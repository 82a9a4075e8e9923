#pragma once

// Every figure of the client is measured beside an anchor (what the same work costs done the
// plain way) in the same run: repetitions interleaved at random, medians compared. Each program
// ends with one line per figure:
//   FIGURE|<name>|<client>|<anchor>|<unit>|<client / anchor>|<goal>|<met, missed or ->
// which scripts/bench.sh gathers into one table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ulvo::bench {

// One measured value: a benchmark's median real time per iteration (metric empty, in the
// benchmark's time unit), or one of its counters.
struct Measure {
    std::string benchmark;
    std::string metric;
};

struct Figure {
    std::string name;
    Measure client;
    Measure anchor;
    std::string unit;
    // What the client must reach, in words, and the test of it on (client, anchor).
    std::string goal;
    std::function<bool(double client, double anchor)> met;
};

inline std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

// Registers a figure; call it from a static initialiser next to the benchmarks it names.
inline bool figure(Figure f)
{
    figures().push_back(std::move(f));
    return true;
}

// Goals.
inline std::function<bool(double, double)> atMost(double value)
{
    return [value](double client, double) { return client <= value; };
}
inline std::function<bool(double, double)> atMostTimesAnchor(double ratio)
{
    return [ratio](double client, double anchor) { return client <= ratio * anchor; };
}

// Shows the usual console output and keeps the medians for the closing lines.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the output goes into files and tables.
    FigureReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            if (!aggregate && run.repetitions > 1)
                continue;
            const std::string name = run.run_name.str();
            Values& v = m_values[name];
            v.time = run.GetAdjustedRealTime();
            for (const auto& [key, counter] : run.counters)
                v.counters[key] = counter.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Figure& f : figures()) {
            const auto client = value(f.client);
            const auto anchor = value(f.anchor);
            if (!client || !anchor)
                continue;
            const double ratio = *anchor != 0 ? *client / *anchor : 0;
            std::printf("FIGURE|%s|%.4g|%.4g|%s|%.2f|%s|%s\n", f.name.c_str(), *client, *anchor,
                        f.unit.c_str(), ratio, f.goal.c_str(),
                        !f.met ? "-" : (f.met(*client, *anchor) ? "met" : "missed"));
        }
        std::fflush(stdout);
    }

private:
    struct Values {
        double time = 0;
        std::map<std::string, double> counters;
    };

    std::optional<double> value(const Measure& m) const
    {
        // A benchmark's name carries its settings ("/iterations:3/manual_time"): match the start.
        for (const auto& [name, v] : m_values) {
            if (name != m.benchmark && name.rfind(m.benchmark + "/", 0) != 0)
                continue;
            if (m.metric.empty())
                return v.time;
            auto it = v.counters.find(m.metric);
            if (it != v.counters.end())
                return it->second;
        }
        return std::nullopt;
    }

    std::map<std::string, Values> m_values;
};

// Runs the program's benchmarks with medians of interleaved repetitions unless the command line
// says otherwise, and closes with the figures.
inline int runAll(int argc, char** argv, int repetitions = 5)
{
    std::vector<std::string> args(argv, argv + argc);
    const auto given = [&args](const std::string& flag) {
        for (const std::string& a : args)
            if (a.rfind(flag, 0) == 0)
                return true;
        return false;
    };
    if (!given("--benchmark_repetitions"))
        args.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back("--benchmark_enable_random_interleaving=true");
    if (!given("--benchmark_report_aggregates_only") && !given("--benchmark_display_aggregates"))
        args.push_back("--benchmark_display_aggregates_only=true");
    std::vector<char*> raw;
    for (std::string& a : args)
        raw.push_back(a.data());
    int count = static_cast<int>(raw.size());
    benchmark::Initialize(&count, raw.data());
    if (benchmark::ReportUnrecognizedArguments(count, raw.data()))
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace ulvo::bench

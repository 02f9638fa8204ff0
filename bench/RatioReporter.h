#pragma once

// The console table of Google Benchmark, then each figure beside its floor
// (the benchmark of the same name + "Floor") as ratios of wall-clock and CPU
// time. With repetitions the medians are used.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct RatioLine {
    const char* label;  // how the figure is named in the printed table
    std::string figure; // the benchmark's function name
    const char* goal;   // printed after the ratios
};

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioLine> lines) : m_lines(std::move(lines)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                m_ms[r.run_name.function_name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-14s %9s %9s %7s %9s %9s %7s   %s\n", "figure", "real ms", "floor", "ratio", "cpu ms",
                    "floor", "ratio", "goal");
        for (const RatioLine& l : m_lines) {
            const auto a = m_ms.find(l.figure);
            const auto f = m_ms.find(l.figure + "Floor");
            if (a == m_ms.end() || f == m_ms.end())
                continue;
            const auto [real, cpu] = a->second;
            const auto [floorReal, floorCpu] = f->second;
            std::printf("%-14s %9.2f %9.2f %7.2f %9.2f %9.2f %7.2f   %s\n", l.label, real, floorReal, real / floorReal,
                        cpu, floorCpu, cpu / floorCpu, l.goal);
        }
    }

private:
    std::vector<RatioLine> m_lines;
    std::map<std::string, std::pair<double, double>> m_ms;
};

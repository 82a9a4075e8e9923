#include "apiservices/models/json_read.h"

#include <benchmark/benchmark.h>

namespace {

// Reading a long list of small records is what the lecture and chat lists do on every reply.
void BM_ReadList(benchmark::State& state)
{
    using ulvo::json::Value;
    Value rows = Value::array();
    for (int i = 0; i < state.range(0); ++i)
        rows.push_back({{"id", i}, {"name", "Lecture"}, {"done", i % 2 == 0}});
    Value reply = {{"data", rows}};
    struct Row {
        std::int64_t id;
        QString name;
        bool done;
    };
    for (auto _ : state) {
        auto items = ulvo::json::optList<Row>(reply, "data", [](const Value& o) {
            return Row{ulvo::json::optInt(o, "id"), ulvo::json::optText(o, "name"),
                       ulvo::json::optFlag(o, "done")};
        });
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_ReadList)->Arg(50)->Arg(1000);

// An object with many keys, as a hostile reply or frame may send: reading it must grow as
// n log n (a map), not n squared (an ordered list of keys searched on every insert).
void BM_ParseManyKeys(benchmark::State& state)
{
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    for (auto _ : state) {
        auto tree = ulvo::json::parse(text, text.size());
        benchmark::DoNotOptimize(tree);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseManyKeys)
    ->RangeMultiplier(4)
    ->Range(1250, 80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

BENCHMARK_MAIN();

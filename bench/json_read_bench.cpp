#include "apiservices/models/json_read.h"

#include <benchmark/benchmark.h>

namespace {

// Reading a long list of small records is what the lecture and chat lists do on every reply.
void BM_ReadList(benchmark::State& state)
{
    using ulvo::json::Json;
    Json rows = Json::array();
    for (int i = 0; i < state.range(0); ++i)
        rows.push_back({{"id", i}, {"name", "Lecture"}, {"done", i % 2 == 0}});
    Json reply = {{"data", rows}};
    struct Row {
        std::int64_t id;
        QString name;
        bool done;
    };
    for (auto _ : state) {
        auto items = ulvo::json::optList<Row>(reply, "data", [](const Json& o) {
            return Row{ulvo::json::optInt(o, "id"), ulvo::json::optText(o, "name"),
                       ulvo::json::optFlag(o, "done")};
        });
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_ReadList)->Arg(50)->Arg(1000);

} // namespace

BENCHMARK_MAIN();

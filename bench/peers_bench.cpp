#include "redux/AppState.h"
#include "socket/redux/peers_widget_redux.h"
#include "socket/socketio/packet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace ulvo;
using Clock = std::chrono::steady_clock;

std::string joinFrame(int i)
{
    const std::string n = std::to_string(i);
    return R"(2["new_peer_joined",{"peer":{"id":"p)" + n + R"(","email":"s)" + n +
           R"(@example.com","name":"Student )" + n + R"(","socketId":"sock)" + n +
           R"(","isAudioBlocked":false,"isAudioEnabled":false,"isScreenShareBlocked":false,)"
           R"("isScreenSharingEnabled":false,"isTeacher":false,"isVideoBlocked":false,)"
           R"("isVideoEnabled":false}}])";
}

// What the live-class socket does for each "new_peer_joined": the frame decoded, the peer read,
// the join dispatched into the root store.
void join(AppStore& store, socketio::PacketDecoder& decoder, const std::string& frame)
{
    auto decoded = decoder.addText(frame);
    const json::Value& payload = decoded.packet->data[1];
    auto peer = std::make_shared<const PeersDataModel>(
        json::reqRecord<PeersDataModel>(payload, "peer", PeersDataModel::fromJson));
    store.dispatch(addJoinedPeer<AppState>(std::move(peer)));
}

std::vector<std::string> frames(int count)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(joinFrame(i));
    return out;
}

// A room filling up to range(0) participants, one join at a time. At 1000 joins a second the
// event loop stalls when one join takes more than a millisecond: "slowest_join_ms" is the
// longest single join, "mean_join_us" the average, and the whole run must grow linearly.
void BM_PeersJoining(benchmark::State& state)
{
    const auto all = frames(static_cast<int>(state.range(0)));
    double slowest = 0;
    double total = 0;
    for (auto _ : state) {
        auto store = createAppStore();
        socketio::PacketDecoder decoder(1 << 20);
        for (const std::string& frame : all) {
            const auto start = Clock::now();
            join(*store, decoder, frame);
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            slowest = std::max(slowest, ms);
            total += ms;
        }
        benchmark::DoNotOptimize(store->state().peersWidgetAppState.allPeers.size());
    }
    state.counters["slowest_join_ms"] = slowest;
    state.counters["mean_join_us"] =
        1000.0 * total / (static_cast<double>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PeersJoining)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

std::shared_ptr<AppStore> fullRoom(int count)
{
    auto store = createAppStore();
    socketio::PacketDecoder decoder(1 << 20);
    for (const std::string& frame : frames(count))
        join(*store, decoder, frame);
    return store;
}

// One participant leaving a room of range(0): a single pass over the list.
void BM_PeerLeaving(benchmark::State& state)
{
    auto store = fullRoom(static_cast<int>(state.range(0)));
    const PeersWidgetAppState full = store->state().peersWidgetAppState;
    for (auto _ : state) {
        store->dispatch(removeLeftPeer<AppState>(QStringLiteral("p42")));
        state.PauseTiming();
        store->dispatch(peers::UpdateAllPeers{full.allPeers});
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PeerLeaving)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The teacher's search over a room of range(0): a single pass over the list.
void BM_PeerSearch(benchmark::State& state)
{
    auto store = fullRoom(static_cast<int>(state.range(0)));
    store->dispatch(peers::UpdateSearchKeyword{QStringLiteral("student 19")});
    for (auto _ : state)
        store->dispatch(filteredPeers<AppState>());
    benchmark::DoNotOptimize(store->state().peersWidgetAppState.filteredPeers.size());
}
BENCHMARK(BM_PeerSearch)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

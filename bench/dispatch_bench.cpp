// One dispatch into the root store, and one chat message from the socket into it, with a
// realistic load in the store and 100 bound screens; beside a bare Qt signal to 100 receivers and
// a chat message read into a plain deque.
#include "bench_pairs.h"

#include "base/ui/base.h"
#include "redux/AppState.h"
#include "utils/userDetail/getUserDetail.h"

#include <QObject>

#include <deque>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace ulvo;

// Joins a prefix and a number: text("room-", 3) is "room-3".
QString text(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QString::number(i);
}

LiveClassRoomFile file(int i)
{
    LiveClassRoomFile f;
    f.id = i;
    f.key = text("uploads/notes-", i) + QStringLiteral(".pdf");
    f.isDownloadable = true;
    f.createdAt = QStringLiteral("2025-01-05T10:00:00.000Z");
    f.updatedAt = f.createdAt;
    return f;
}

// Values vary with i but overlap as in a real timetable: lectures 3 and 10 share "Mentor 3", and
// lecture 4 holds files 4 and 5 while lecture 5 holds 5 and 6.
AllLecturesForCourseResponseModelData lecture(int i)
{
    AllLecturesForCourseResponseModelData l;
    l.id = i;
    l.roomId = text("room-", i);
    l.scheduledDate = QStringLiteral("2025-01-05");
    l.scheduledStartTime = QStringLiteral("10:00:00");
    l.scheduledEndTime = QStringLiteral("11:00:00");
    l.mentorName = text("Mentor ", i % 7);
    l.subjectName = QStringLiteral("Physics");
    l.classStatus = QStringLiteral("SCHEDULED");
    l.liveClassRoomFiles = {file(i), file(i + 1)};
    l.liveClassRoomDetail.topicName = text("Topic ", i);
    l.liveClassRoomDetail.agenda = QStringLiteral("Vectors\r\nKinematics\r\nProblems");
    return l;
}

// A week of classes (4 x 50 lectures), a class preview with 100 files and 60 leaderboard rows,
// 100 peers and 50 chat messages, a signed-in teacher.
std::shared_ptr<AppStore> loadedStore()
{
    // Everything below goes in through dispatches, the way the state is changed in the timed loops
    // too.
    auto store = createAppStore();
    LoginResponseModelResult user;
    user.id = QStringLiteral("u1");
    user.name = QStringLiteral("Asha Teacher");
    user.token = QStringLiteral("token");
    user.user_type = 1;
    store->dispatch(userdata::UpdateUserData{user});

    UpcomingLectureCardModel week;
    // The offsets keep ids and room ids distinct across the four lists: ongoing has 0 to 49, today
    // 100 to 149, week 200 to 249 and completed 300 to 349.
    for (int i = 0; i < 50; ++i) {
        week.ongoing.push_back(lecture(i));
        week.today.push_back(lecture(100 + i));
        week.week.push_back(lecture(200 + i));
        week.completed.push_back(lecture(300 + i));
    }
    store->dispatch(upcoming::UpdateWeeklyData{week});

    LecturesDetailResponseModelData preview;
    // Assigns only the ClassFields part of the preview; the members outside it keep their defaults
    // unless set below.
    static_cast<ClassFields&>(preview) = lecture(1);
    std::vector<LiveClassRoomFile> files;
    for (int i = 0; i < 100; ++i)
        files.push_back(file(i));
    preview.liveClassRoomFiles = files;
    // The same sixty students fill two models, the preview's own rows and the live board, so row i
    // carries the name "Student i" in both.
    std::vector<LeaderboardPtr> board;
    for (int i = 0; i < 60; ++i) {
        LeaderBoards row;
        row.id = i;
        row.peerName = text("Student ", i);
        preview.leaderBoards.push_back(row);
        LeaderboardModel live;
        live.correctAnswers = i;
        live.peerDetails.name = row.peerName;
        board.push_back(std::make_shared<const LeaderboardModel>(live));
    }
    store->dispatch(previewdata::UpdatePreviewData{preview});
    store->dispatch(previewdata::UpdatePreviewDataFiles{files});
    store->dispatch(chat::UpdateLeaderBoard{board});

    // Peers join one dispatch at a time, with ids p0 to p99. The chat messages below and
    // chatPayload() use ids from this range, so their senders are in the roster.
    for (int i = 0; i < 100; ++i) {
        PeersDataModel peer;
        peer.id = text("p", i);
        peer.name = text("Student ", i);
        peer.socketId = text("sock", i);
        store->dispatch(addJoinedPeer<AppState>(std::make_shared<const PeersDataModel>(peer)));
    }
    // Messages are held through pointers to const, so they can't be altered through this list once
    // it is built.
    std::vector<ChatMessagePtr> messages;
    for (int i = 0; i < 50; ++i) {
        ChatMessageModel m;
        m.msg = text("Message ", i);
        m.peerDetails = {text("p", i), text("Student ", i)};
        messages.push_back(std::make_shared<const ChatMessageModel>(m));
    }
    store->dispatch(chat::UpdateChatMessages{messages});
    return store;
}

// Total of callback runs over all benchmarks in the process; it is never reset. Handing it to
// DoNotOptimize after a loop keeps the increments from being optimized away.
int g_renders = 0;

// Does next to nothing on purpose of measurement: the time left is that of the store reaching its
// bindings, without any drawing.
template <typename V> void rendered(const V&)
{
    ++g_renders;
}

// The bindings of ten kinds of screen, ten of each, as the screens bind them.
void bindScreens(const std::shared_ptr<AppStore>& store, std::vector<std::unique_ptr<QObject>>& out)
{
    // Ten rounds of ten bindings, each with a receiver of its own, make the hundred. Adding or
    // removing a connectStore call here changes that count, and the anchor's 100 receivers must
    // then follow.
    for (int i = 0; i < 10; ++i) {
        // The vector owns the receivers. When it grows it moves the unique_ptrs, not the objects,
        // so the raw pointers already given to connectStore stay valid.
        auto add = [&out] { return out.emplace_back(std::make_unique<QObject>()).get(); };
        // The const auto& return type hands out a reference into the state; with plain auto the
        // selector would copy the string each time it runs.
        connectStore(
            store, add(),
            [](const AppState& s) -> const auto& { return getUserDataFromStore(s).name; },
            rendered<QString>);
        connectStore(
            store, add(),
            [](const AppState& s) -> const auto& { return s.navbarAppState.selectedButton; },
            rendered<QString>);
        // A selector that combines several parts returns them as one tuple, so its callback must
        // take exactly that tuple type.
        connectStore(
            store, add(),
            [](const AppState& s) {
                return selectedParts(isTeacherLogin(s), s.navbarAppState.selectedButton);
            },
            rendered<std::tuple<bool, QString>>);
        connectStore(
            store, add(), [](const AppState& s) -> const auto& { return s.tpStreamAppState; },
            rendered<TPStreamAppState>);
        connectStore(
            store, add(),
            [](const AppState& s) {
                return selectedParts(s.chatWidgetAppState.questionFromServer,
                                     s.chatWidgetAppState.increasePollTimeModel);
            },
            rendered<std::tuple<PollDataPtr, IncreasePollTimePtr>>);
        connectStore(
            store, add(),
            [](const AppState& s) -> const auto& { return s.chatWidgetAppState.pollData; },
            rendered<PollDataPtr>);
        // Of the ten selectors, only this one reads the countdown that BM_DispatchClient changes.
        connectStore(
            store, add(),
            [](const AppState& s) -> const auto& { return s.pollTimerAppState.timer; },
            rendered<std::int64_t>);
        connectStore(
            store, add(),
            [](const AppState& s) -> const auto& { return s.peersWidgetAppState.allPeers; },
            rendered<PeerRoster>);
        connectStore(
            store, add(),
            [](const AppState& s) {
                return selectedParts(s.previewDataAppState.previewData, isTeacherLogin(s));
            },
            rendered<std::tuple<Rec<LecturesDetailResponseModelData>, bool>>);
        connectStore(
            store, add(),
            [](const AppState& s) -> const auto& { return s.upcomingWidgetAppState.weeklyData; },
            rendered<Rec<UpcomingLectureCardModel>>);
    }
}

// The countdown's tick: ten of the hundred screens show it.
void BM_DispatchClient(benchmark::State& state)
{
    auto store = loadedStore();
    // Declared after the store, so the receivers are destroyed before it.
    std::vector<std::unique_ptr<QObject>> screens;
    bindScreens(store, screens);
    // Incremented before each dispatch (1, 2, 3 and so on), so no tick repeats the one before.
    // Dispatching the same value again would leave the bound value unchanged and measure a
    // different case.
    std::int64_t tick = 0;
    for (auto _ : state)
        store->dispatch(polltimer::UpdateTimer{++tick});
    benchmark::DoNotOptimize(g_renders);
}
// kFigures refers to the benchmark by this exact name, so the two must be changed together.
BENCHMARK(BM_DispatchClient)->Name("dispatch/client")->Unit(benchmark::kMicrosecond);

void BM_DispatchAnchor(benchmark::State& state)
{
    // Only the base class's changed signal is used here: there is no state, no action and no
    // selector behind it.
    StoreBase sender;
    std::vector<std::unique_ptr<QObject>> receivers;
    for (int i = 0; i < 100; ++i) {
        receivers.push_back(std::make_unique<QObject>());
        // Sender and receivers share a thread, so the lambdas run directly inside the emit. One
        // emit raises g_renders by 100 before it returns.
        QObject::connect(&sender, &StoreBase::changed, receivers.back().get(), [] { ++g_renders; });
    }
    for (auto _ : state)
        emit sender.changed();
    benchmark::DoNotOptimize(g_renders);
}
BENCHMARK(BM_DispatchAnchor)->Name("dispatch/qt_signal")->Unit(benchmark::kMicrosecond);

// What the socket hands the chat listener: the event's decoded first argument.
json::Value chatPayload(int i)
{
    // The number falls between two raw string pieces: chatPayload(1) has the msg "Good morning,
    // Sir 1". The sender p17 is one of the peers loadedStore() adds.
    return json::parse(R"({"msg":"Good morning, Sir )" + std::to_string(i) +
                       R"(","peerDetails":{"id":"p17","name":"Student 17"}})");
}

void BM_ChatClient(benchmark::State& state)
{
    auto store = loadedStore();
    std::vector<std::unique_ptr<QObject>> screens;
    bindScreens(store, screens);
    // Parsed once outside the loop, so neither this benchmark nor its anchor times the parsing of
    // the JSON text.
    const json::Value payload = chatPayload(1);
    for (auto _ : state)
        store->dispatch(addServerChatMessage<AppState>(payload));
    // Reads the result back from the store, so the dispatches have a use the optimizer must
    // respect.
    benchmark::DoNotOptimize(store->state().chatWidgetAppState.chatMessages.size());
}
BENCHMARK(BM_ChatClient)->Name("chat_message/client")->Unit(benchmark::kMicrosecond);

void BM_ChatAnchor(benchmark::State& state)
{
    std::deque<ChatMessageModel> window;
    const json::Value payload = chatPayload(1);
    for (auto _ : state) {
        // Building the model from the decoded value belongs to the timed work; the deque alone
        // would be too low an anchor.
        window.push_back(ChatMessageModel::fromJson(payload));
        // The check follows the push, so the deque reaches kKeptMessages + 2 entries for a moment
        // and settles at kKeptMessages + 1, dropping the oldest.
        if (window.size() > kKeptMessages + 1)
            window.pop_front();
    }
    benchmark::DoNotOptimize(window.size());
}
BENCHMARK(BM_ChatAnchor)->Name("chat_message/deque")->Unit(benchmark::kMicrosecond);

// The goals are 2 us where the signal takes 1.5 us and the deque 0.18 us: judged as ratios, so
// that they hold on a busy machine too.
[[maybe_unused]] const bool kFigures = bench::figure({"dispatch, 100 bound screens",
                                                      {"dispatch/client", ""},
                                                      {"dispatch/qt_signal", ""},
                                                      "us",
                                                      "<= 2 us at a 1.5 us anchor (1.33x)",
                                                      bench::atMostTimesAnchor(2.0 / 1.5)}) &&
                                       bench::figure({"chat message into the store",
                                                      {"chat_message/client", ""},
                                                      {"chat_message/deque", ""},
                                                      "us",
                                                      "<= 2 us at a 0.18 us anchor (11x)",
                                                      bench::atMostTimesAnchor(2.0 / 0.18)});

} // namespace

int main(int argc, char** argv)
{
    // The benchmarks and figures were registered by static initializers before main began, so only
    // the run is left to start.
    return ulvo::bench::runAll(argc, argv);
}

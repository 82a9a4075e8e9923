/*
 * Gives the live-class tests a signed-in window whose API host is a socket peer run by the test
 * and whose store writes down the plain actions on their way to the reducer. SetUp starts the
 * peer, points the build settings at it, stores the profile and then opens the window; TearDown
 * closes down and puts the settings back. A test calls connectTo() first and join() if it needs
 * the class screen. barrier() then sends a marked status event and waits for the mark in the
 * state, so that everything sent earlier can be checked.
 */
#pragma once

#include "apiservices/network_service.h"
#include "base/build_settings.h"
#include "base/task.h"
#include "socket/mainsocket.h"
#include "support/console_capture.h"
#include "support/socket_peer.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace ulvo::test {

// Every plain action that reaches the root reducer, in order, named for readable failures.
struct ActionLog {
    std::vector<Action> actions;

    void clear() { actions.clear(); }

    std::vector<std::string> names() const
    {
        // Action types without an entry come out as "other", so tests can count them but not tell
        // them apart. Adding a type here changes the names that tests expect wherever they now
        // list "other".
        static const std::map<std::type_index, std::string> known = {
            {typeid(peers::UpdateAllPeers), "UpdateAllPeers"},
            {typeid(peers::UpdateFilteredPeers), "UpdateFilteredPeers"},
            {typeid(peers::UpdateSearchKeyword), "UpdateSearchKeyword"},
            {typeid(chat::UpdateChatMessages), "UpdateChatMessages"},
            {typeid(chat::UpdateLeaderBoard), "UpdateLeaderBoard"},
            {typeid(chat::UpdateLeaderboardMessages), "UpdateLeaderboardMessages"},
            {typeid(chat::UpdateQuestionMessage), "UpdateQuestionMessage"},
            {typeid(chat::UpdatePollData), "UpdatePollData"},
            {typeid(chat::UpdateQuestionFromServer), "UpdateQuestionFromServer"},
            {typeid(chat::UpdateIncreasePollTimeModel), "UpdateIncreasePollTimeModel"},
            {typeid(chat::UpdateIsClassEnded), "UpdateIsClassEnded"},
            {typeid(previewdata::UpdatePreviewData), "UpdatePreviewData"},
            {typeid(previewdata::UpdatePreviewDataFiles), "UpdatePreviewDataFiles"},
            {typeid(tpstream::UpdateStreamStatusChangeTo), "UpdateStreamStatusChangeTo"},
            {typeid(tpstream::UpdateAccestId), "UpdateAccestId"},
            {typeid(tpstream::UpdateVideoResponse), "UpdateVideoResponse"},
            {typeid(tpstream::ForgetStatusReport), "ForgetStatusReport"},
            {typeid(polltimer::UpdateTimer), "UpdateTimer"},
            {typeid(polltimer::UpdateIsTimerIntialised), "UpdateIsTimerIntialised"},
            {typeid(navbar::UpdateSelectedButton), "UpdateSelectedButton"},
        };
        std::vector<std::string> out;
        for (const Action& a : actions) {
            auto it = known.find(a.type());
            out.push_back(it != known.end() ? it->second : std::string("other"));
        }
        return out;
    }

    // Compares types alone; the values inside the actions are not looked at.
    bool contains(std::type_index type) const
    {
        for (const Action& a : actions)
            if (a.type() == type)
                return true;
        return false;
    }
};

inline std::shared_ptr<AppStore> recordingStore(const std::shared_ptr<ActionLog>& log)
{
    AppStore::Middleware recorder = [log](const std::shared_ptr<AppStore>&, const Action& action,
                                          const AppStore::Next& next) {
        // Recorded before next(), so an action dispatched in reaction to this one stands after it
        // in the log.
        log->actions.push_back(action);
        next(action);
    };
    // The thunk middleware comes first: it runs the thunks, and the recorder sees the plain
    // actions they dispatch.
    return AppStore::create(appStateReducer, AppState{},
                            {AppStore::thunkMiddleware(), std::move(recorder)});
}

// A signed-in user whose token the test peer accepts, in a wide window over a recording root
// store, with the API host (and so the live-class server) at the peer.
class LiveClassTest : public ::testing::Test {
protected:
    LiveClassTest() = default;
    // A peer of other options (a small message limit, say).
    explicit LiveClassTest(SocketPeer::Options options)
        : peer(std::move(options))
    {
    }

    void SetUp() override
    {
        // Skipping returns from SetUp here, with no store made and no settings changed.
        if (!SocketPeer::unavailableReason().isEmpty())
            GTEST_SKIP() << SocketPeer::unavailableReason().toStdString();
        ASSERT_TRUE(peer.start());
        BuildSettings settings = BuildSettings::current();
        settings.apiBaseUrl = peer.url().toString();
        // A fault fails the test instead of hanging it.
        settings.transferTimeout = std::chrono::seconds(20);
        // The return value is the settings in force until now, kept for TearDown. The change comes
        // before the window is opened, so that whatever the window starts already uses the peer's
        // address.
        m_previous = BuildSettings::setCurrent(settings);
        storeProfile(user());
        window = std::make_unique<AppWindow>(1000, 800, recordingStore(log));
        store = window->store;
        // The user is held in two places, the key-value store and the app state, and both are
        // filled here.
        store->dispatch(userdata::UpdateUserData{user()});
        settleEvents();
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even after a skipped or failed SetUp. The store may then be
        // null and m_previous empty, hence the two checks.
        if (store)
            initializeSocketConnections(store, QString(), QString());
        window.reset();
        settleEvents();
        if (m_previous)
            BuildSettings::setCurrent(std::move(*m_previous));
    }

    // The id "7" is the one the tests use for the own record in server answers. userType 0 is a
    // student and 1 a teacher, which decides about the rating popup.
    LoginResponseModelResult user(std::int64_t userType = 0) const
    {
        LoginResponseModelResult u;
        u.id = QStringLiteral("7");
        u.name = QStringLiteral("Asha");
        u.mobile = QStringLiteral("9876543210");
        u.email = QStringLiteral("asha@example.com");
        u.opting_classes = QStringLiteral("JEE");
        u.present_class = QStringLiteral("12");
        u.token = peer.token();
        u.status = QStringLiteral("1");
        u.paid_status = 1;
        u.user_type = userType;
        return u;
    }

    void storeProfile(const LoginResponseModelResult& profile)
    {
        // The profile is kept as JSON text under this key. Tests remove the key to act as signed
        // out.
        platform<KeyValueStore>().setValue(QStringLiteral("ulvo_user_profile"),
                                           QString::fromStdString(profile.toJson().dump()));
    }

    // Opens the room's socket and waits until its preview is joined.
    bool connectTo(const QString& roomId = QStringLiteral("room-1"))
    {
        // An UpdateAllPeers left from earlier would end the wait below at once, so the log is
        // emptied first. It is emptied again afterwards, so that a test starts with its own
        // actions.
        log->clear();
        initializeSocketConnections(store, roomId, peer.token());
        const bool ok = waitUntil([this] { return log->contains(typeid(peers::UpdateAllPeers)); });
        log->clear();
        return ok;
    }

    // Joins the room from the root screen and waits for the class screen.
    bool join(const QString& roomId = QStringLiteral("room-1"))
    {
        // Needs an open socket, so connectTo() comes first. The window's root widget serves as the
        // asking screen, which must still exist when the answer comes.
        fireAndForget(joinRoomHandler(store, roomId, window->app));
        return waitUntil([this] { return window->shownScreen() == "LiveClassDesktopScreen"; });
    }

    // Every server event before this one has been handled once it returns true.
    bool barrier()
    {
        // The number makes the mark new each time ("barrier-1", then "barrier-2"), so the wait
        // cannot be met by the mark of an earlier barrier.
        const std::string mark = "barrier-" + std::to_string(++m_barriers);
        json::Json payload = json::Json::object();
        payload["msg"] = mark;
        // Uses a real status event, which has two effects to reckon with: one more
        // UpdateStreamStatusChangeTo in the log, and the mark left in streamStatusChangeTo.
        if (!peer.emitToAll(QStringLiteral("tpstream_streaming_status_from_server"),
                            json::Json::array({payload})))
            return false;
        return waitUntil([this, mark] {
            return store->state().tpStreamAppState.streamStatusChangeTo ==
                   QString::fromStdString(mark);
        });
    }

    // The actions recorded before the last barrier's own.
    std::vector<std::string> beforeBarrier() const
    {
        std::vector<std::string> names = log->names();
        // Takes off one action at most, so it fits a log read straight after a single barrier().
        if (!names.empty() && names.back() == "UpdateStreamStatusChangeTo")
            names.pop_back();
        return names;
    }

    // The index of the first peer line that satisfies `match`, or -1.
    int lineIndex(const std::function<bool(const json::Json&)>& match) const
    {
        // The lines stand in the order the peer saw things, so comparing two indexes tells which
        // came first. Check for -1 before comparing, since it is smaller than any real index.
        const auto& lines = peer.lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (match(lines[i]))
                return static_cast<int>(i);
        return -1;
    }

    int peerDisconnects() const
    {
        // Counts from the start of the peer, over all connections. A test that disconnects more
        // than once notes the count beforehand and waits for one more.
        int n = 0;
        for (const json::Json& l : peer.lines())
            n += l.contains("disconnect") ? 1 : 0;
        return n;
    }

    // Waits until the peer has seen `count` client disconnects in all.
    bool waitForPeerDisconnect(int count = 1)
    {
        return waitUntil([this, count] { return peerDisconnects() >= count; });
    }

    int routesNamed(const QString& name) const
    {
        int n = 0;
        for (const auto& route : window->navigator()->routes()) {
            // Looks at the route's content if it has one, otherwise at its widget. Either may be
            // gone already, and such a route is passed over.
            QWidget* w = route.content ? route.content.data() : route.widget.data();
            if (!w)
                continue;
            // The name may belong to the widget or to something inside it; a route counts once
            // however many matches it holds.
            if (w->objectName() == name || w->findChild<QWidget*>(name))
                ++n;
        }
        return n;
    }

    QStringList toasts() const { return ToastHost::of(window->app)->visibleTexts(); }

    ManualTimerSource& time() { return clock.as<ManualTimerSource>(); }

    // Members are destroyed in reverse order, so these two layers are in place before the window
    // and store exist and outlast them.
    ScopedLayer<KeyValueStore> keyValues{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    SocketPeer peer;
    std::shared_ptr<ActionLog> log = std::make_shared<ActionLog>();
    std::unique_ptr<AppWindow> window;
    std::shared_ptr<AppStore> store;

private:
    std::optional<BuildSettings> m_previous; // set once SetUp got that far
    // Starts at 0 in each test, as GoogleTest makes a new fixture for every one.
    int m_barriers = 0;
};

} // namespace ulvo::test

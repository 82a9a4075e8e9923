/*
 * Loads a card from a fake backend and checks what becomes of answers that arrive out of order,
 * with an error, or after their widget has gone. The card draws a ticket for each load, loadRoom
 * wraps the coroutine in asyncThunk, and fetchRoom awaits the request through loadLatest, which
 * gives no reply once the ticket is outdated. Results reach the label through the reducer and the
 * selector bound in attach(). Most tests hold an answer at the backend, wait for the request to
 * arrive, change the situation and then release it. The ThunkHelper tests use asyncThunk without
 * tickets, so there the coroutine itself has to cope with a missing widget.
 */
#include "apiservices/remote_data_source.h"
#include "base/load_latest.h"
#include "base/ui/async_thunk.h"
#include "base/ui/base.h"
#include "navigation/page_moves.h"
#include "pages/login/login_actions.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/socket_peer.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;

// A class card with a store of its own, written the way every list screen is: it loads in its
// attach hook through the thunk helper and loadLatest, and binds one field with a selector.
struct RoomCardAppState {
    QString mentorName;
    // Raised when a load starts. A successful load lowers it itself, a failed one through the
    // clearLoading action given to asyncThunk, and a dropped answer leaves it as it was.
    bool isLoading = false;
    bool operator==(const RoomCardAppState&) const = default;
};
namespace roomcard {
struct UpdateMentorName {
    QString value;
};
struct UpdateIsLoading {
    bool value;
};
} // namespace roomcard

// An action has one type, so at most one field changes. Any other action returns the state
// unchanged.
RoomCardAppState roomCardReducer(const RoomCardAppState& s, const Action& a)
{
    auto next = s;
    if (const auto* m = a.action_cast<roomcard::UpdateMentorName>())
        next.mentorName = m->value;
    else if (const auto* l = a.action_cast<roomcard::UpdateIsLoading>())
        next.isLoading = l->value;
    else
        return s;
    return next;
}

const QString kSomeIssue = QStringLiteral("Some issue, please try again");

// The parameters are taken by value because the coroutine outlives the call that started it:
// references to the caller's arguments could dangle after the first co_await.
QCoro::Task<> fetchRoom(ThunkScope<RoomCardAppState> scope, QString roomId, LoadTicket ticket)
{
    scope.store->dispatch(roomcard::UpdateIsLoading{true});
    RemoteDataSourceImpl api;
    const auto reply =
        co_await loadLatest(ticket, api.getRoomPreviewData(roomId, scope.authorization()));
    // The flag is left alone here, since it may belong to a newer load that is still waiting for
    // its answer.
    if (!reply)
        co_return; // an older request, or the screen is gone
    scope.store->dispatch(roomcard::UpdateMentorName{reply->model.data.mentorName});
    scope.store->dispatch(roomcard::UpdateIsLoading{false});
}

Thunk<RoomCardAppState> loadRoom(QWidget* context, QString roomId, LoadTicket ticket)
{
    return asyncThunk<RoomCardAppState>(context,
                                        {.toast = kSomeIssue,
                                         .clearLoading = roomcard::UpdateIsLoading{false},
                                         .what = QStringLiteral("Room card")},
                                        [roomId, ticket](ThunkScope<RoomCardAppState> scope) {
                                            // The captures are copied into fetchRoom's own
                                            // parameters, so the running coroutine does not depend
                                            // on this lambda staying alive.
                                            return fetchRoom(std::move(scope), roomId, ticket);
                                        });
}

class RoomCard : public StoreScreen<RoomCardAppState> {
public:
    explicit RoomCard(QString roomId)
        : m_roomId(std::move(roomId))
    {
        setObjectName(QStringLiteral("RoomCard"));
        auto* layout = new QVBoxLayout(this);
        m_mentor = new QLabel(this);
        m_mentor->setTextFormat(Qt::PlainText);
        layout->addWidget(m_mentor);
    }

    // Creating the card sends no request; the load starts in attach(), after the provider has been
    // pushed into the window.
    static StoreProvider<RoomCardAppState>* getScreen(QString roomId)
    {
        return getBaseScreen<RoomCardAppState>(roomCardReducer, RoomCardAppState{},
                                               new RoomCard(std::move(roomId)));
    }

    // Another room picked on the same card (a filter switch): a new load of the same screen.
    void show(QString roomId)
    {
        m_roomId = std::move(roomId);
        // next() issues a new ticket and outdates the earlier one. After r-1 and then r-2, an
        // answer for r-1 is dropped even if it comes last.
        baseDispatch<RoomCardAppState>(this, loadRoom(this, m_roomId, m_loads.next()));
    }

    QString mentorText() const { return m_mentor->text(); }

protected:
    void attach(const std::shared_ptr<Store<RoomCardAppState>>& store) override
    {
        // Bound before the load is dispatched, so the label first renders the current name and
        // then follows the load. The selector picks the name alone, so changes of isLoading do not
        // set the text again.
        connectStore(
            store, this, [](const RoomCardAppState& s) { return s.mentorName; },
            [this](const QString& name) { m_mentor->setText(name); });
        store->dispatch(loadRoom(this, m_roomId, m_loads.next()));
    }

private:
    // Kept from the constructor because attach(), which needs it, runs later.
    QString m_roomId;
    QLabel* m_mentor = nullptr;
    // Belongs to the card, so its tickets are outdated when the card is destroyed as well as when
    // a newer one is drawn.
    LoadGeneration m_loads;
};

// Has to match the path the API client requests, or the canned and held replies are not used for
// the load.
std::string roomPath(const char* roomId)
{
    return std::string("/schedule-live-class/get-details/") + roomId;
}

// The name sits under data because fetchRoom reads model.data.mentorName. The room id is a fixed
// filler that no test looks at.
CannedReply roomReply(const char* mentor)
{
    return CannedReply::json({{"data", {{"roomId", "r"}, {"mentorName", mentor}}}});
}

class LatestLoads : public ::testing::Test {
protected:
    // Signs a user in on the root store before any card opens. The token tok-7 is what the header
    // checks expect as "Token tok-7".
    LatestLoads()
    {
        LoginResponseModelResult user;
        user.id = QStringLiteral("7");
        user.token = QStringLiteral("tok-7");
        w.store->dispatch(userdata::UpdateUserData{user});
    }

    // Opens a card in the window and returns it with its store.
    RoomCard* open(const QString& roomId)
    {
        auto* provider = RoomCard::getScreen(roomId);
        cardStore = provider->store();
        pushWithoutAnimation(w.navigator()->topContent(), provider);
        // Lets the attach hook run, so the load has been started when the card is returned.
        test::settleEvents();
        return static_cast<RoomCard*>(provider->child());
    }

    QStringList toasts() const { return ToastHost::of(&w.window)->visibleTexts(); }

    test::ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    // Members are built in this order and destroyed in reverse: the backend has to exist before
    // hosts, which is constructed from it, and to outlive it.
    test::FakeBackend backend;
    test::BackendHosts hosts{backend};
    test::AppWindow w{1000};
    // Shared ownership keeps the store readable after the card has been popped and deleted.
    std::shared_ptr<Store<RoomCardAppState>> cardStore;
    test::ConsoleCapture console;
};

TEST_F(LatestLoads, OnlyTheLatestOfTwoLoadsLandsWhenTheFirstAnswersLast)
{
    // Both answers are held, so the test and not the network decides which one comes first.
    auto first = backend.hold("GET", roomPath("r-1"));
    auto second = backend.hold("GET", roomPath("r-2"));
    RoomCard* card = open(QStringLiteral("r-1"));
    // The first request must really be under way before the second load starts, or there would be
    // no late answer to drop.
    ASSERT_TRUE(first->waitForArrivals(1));
    card->show(QStringLiteral("r-2"));
    ASSERT_TRUE(second->waitForArrivals(1));

    second->release(0, roomReply("Second"));
    ASSERT_TRUE(test::waitUntil([&] { return card->mentorText() == "Second"; }));
    first->release(0, roomReply("First"));
    // A dropped answer changes nothing on the card, so the console message is the sign that it was
    // processed. Checking the label without this wait could pass too early.
    ASSERT_TRUE(test::waitUntil([&] { return console.contains("outdated request"); }));
    test::settleEvents();

    EXPECT_EQ(card->mentorText(), QStringLiteral("Second"));
    EXPECT_EQ(cardStore->state().mentorName, QStringLiteral("Second"));
    EXPECT_FALSE(cardStore->state().isLoading);
    // One request for each load: the outdated one is dropped, not sent again.
    EXPECT_EQ(backend.requestCount(), 2u);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(LatestLoads, AnAnswerAfterTheScreenClosedChangesNothingAndShowsNoToast)
{
    struct Case {
        const char* what;
        CannedReply reply;
    };
    // The case name doubles as the room id, which gives each case a path and a held reply of its
    // own.
    const std::vector<Case> cases = {
        {"success", roomReply("Late")},
        {"error", CannedReply::json({{"error", "down"}}, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto held = backend.hold("GET", roomPath(c.what));
        // Becomes null when the card is deleted, which is how the wait below sees that the screen
        // is gone.
        QPointer<RoomCard> card = open(QString::fromLatin1(c.what));
        ASSERT_TRUE(held->waitForArrivals(1));
        // The console collects messages across both cases. Looking only past this count keeps the
        // first case's "outdated request" from ending the second case's wait at once.
        const std::size_t droppedBefore = console.messages().count();
        w.navigator()->pop(); // the user leaves before the answer
        ASSERT_TRUE(test::waitUntil([&] { return card.isNull(); }));

        held->release(0, c.reply);
        ASSERT_TRUE(test::waitUntil([&] {
            return console.messages().mid(droppedBefore).join('\n').contains("outdated request");
        }));
        test::settleEvents();
        EXPECT_TRUE(cardStore->state().mentorName.isEmpty());
        EXPECT_TRUE(cardStore->state().isLoading); // dropped as it came, the flag included
        EXPECT_TRUE(toasts().isEmpty());
    }
}

TEST_F(LatestLoads, AFailedLoadClearsItsFlagAndShowsItsToast)
{
    // Answered without being held, as the order of events does not matter here; the toast marks
    // the end of the failed load.
    backend.on("GET", roomPath("r-9"), CannedReply::json({{"error", "down"}}, 500));
    RoomCard* card = open(QStringLiteral("r-9"));
    ASSERT_TRUE(test::waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts(), QStringList{kSomeIssue});
    EXPECT_FALSE(cardStore->state().isLoading);
    EXPECT_TRUE(card->mentorText().isEmpty());
    // The screen-local store reached the root store's user for the header.
    EXPECT_EQ(backend.lastRequest().header("Authorization"), "Token tok-7");
}

// The helper alone, without loadLatest: sign-in and the other actions a user starts.
class ThunkHelper : public LatestLoads {};

TEST_F(ThunkHelper, AWidgetGoneBeforeTheAnswerIsNotTouchedAndTheToastStillShows)
{
    auto held = backend.hold("GET", roomPath("r-5"));
    // A child of a page in the window, so the toast still has a window to appear in once this
    // label is deleted.
    auto* context = new QLabel(w.navigator()->topContent());
    auto store = Store<RoomCardAppState>::create(roomCardReducer, RoomCardAppState{});
    bool widgetWasGone = false;
    store->dispatch(asyncThunk<RoomCardAppState>(
        context, {.toast = kSomeIssue, .clearLoading = roomcard::UpdateIsLoading{false}},
        [&widgetWasGone](ThunkScope<RoomCardAppState> scope) -> QCoro::Task<> {
            scope.store->dispatch(roomcard::UpdateIsLoading{true});
            RemoteDataSourceImpl api;
            auto reply = co_await api.getRoomPreviewData(QStringLiteral("r-5"), {});
            // Records that the coroutine did resume after the deletion. The scope's widget pointer
            // is null by then and has to be tested after each co_await before use.
            widgetWasGone = scope.widget.isNull();
            if (scope.widget)
                scope.widget->setToolTip(reply.model.data.mentorName);
        }));
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(store->state().isLoading);
    delete context;

    held->release(0, roomReply("Mentor"));
    // answered() alone would show that the reply was sent, not that the coroutine has run on; the
    // flag covers that second part.
    ASSERT_TRUE(test::waitUntil([&] { return held->answered() == 1 && widgetWasGone; }));

    // And an error after the widget went: the flag is cleared, the toast goes to the window.
    auto failing = backend.hold("GET", roomPath("r-6"));
    context = new QLabel(w.navigator()->topContent());
    store->dispatch(asyncThunk<RoomCardAppState>(
        context, {.toast = kSomeIssue, .clearLoading = roomcard::UpdateIsLoading{false}},
        [](ThunkScope<RoomCardAppState> scope) -> QCoro::Task<> {
            scope.store->dispatch(roomcard::UpdateIsLoading{true});
            RemoteDataSourceImpl api;
            co_await api.getRoomPreviewData(QStringLiteral("r-6"), {});
        }));
    ASSERT_TRUE(failing->waitForArrivals(1));
    // Deleted while the request is pending, so the error path has to work without the widget it
    // was started from.
    delete context;
    failing->release(0, CannedReply::json({{"error", "down"}}, 500));
    ASSERT_TRUE(test::waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts(), QStringList{kSomeIssue});
    EXPECT_FALSE(store->state().isLoading);
}

TEST_F(ThunkHelper, AuthorizationIsReadWhenSentSoASignedOutUserSendsNoToken)
{
    auto held = backend.hold("GET", roomPath("r-1"));
    backend.on("GET", roomPath("r-2"), roomReply("B"));
    auto store = Store<RoomCardAppState>::create(roomCardReducer, RoomCardAppState{});
    auto* context = new QLabel(w.navigator()->topContent());
    store->dispatch(asyncThunk<RoomCardAppState>(
        context, {}, [](ThunkScope<RoomCardAppState> scope) -> QCoro::Task<> {
            RemoteDataSourceImpl api;
            // authorization() is called anew for each request instead of being stored once, so the
            // second call sees the session as it is after the first answer.
            co_await api.getRoomPreviewData(QStringLiteral("r-1"), scope.authorization());
            // The user signed out meanwhile: the second request carries no token.
            auto reply =
                co_await api.getRoomPreviewData(QStringLiteral("r-2"), scope.authorization());
            scope.store->dispatch(roomcard::UpdateMentorName{reply.model.data.mentorName});
        }));
    ASSERT_TRUE(held->waitForArrivals(1));
    // Falls between the two requests: the first has already arrived with its token, and the second
    // is not sent until the held answer is released.
    resetSession(w.store);
    held->release(0, roomReply("A"));
    ASSERT_TRUE(test::waitUntil([&] { return store->state().mentorName == "B"; }));
    const auto requests = backend.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Authorization"), "Token tok-7");
    // The header is still sent after the sign-out, with an empty value instead of being left out.
    EXPECT_TRUE(requests[1].hasHeader("Authorization"));
    EXPECT_EQ(requests[1].header("Authorization"), "");
}

} // namespace
} // namespace ulvo

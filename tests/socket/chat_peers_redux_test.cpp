/*
 * Checks the chat and peers reducers and the thunks that drive them, on a small root state of just
 * these two slices. Tests either call a reducer directly on a slice or dispatch through a store,
 * whose thunk middleware runs the thunks and whose optional recorder notes the order of plain
 * actions. The tests for appended messages run once for chat and once for questions, through a
 * table of functions that hides the two message types. Slices compare shared records by identity,
 * so many tests create a record once and reuse it where equality is expected.
 */
#include "socket/redux/chat_widget_redux.h"
#include "socket/redux/peers_widget_redux.h"
#include "support/reduced.h"
#include "support/wait.h"

#include <QRegularExpression>

#include <qcorotimer.h>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;

// The two live-class fields of the root state, as the root reducer drives them.
struct RootState {
    ChatWidgetAppState chatWidgetAppState;
    PeersWidgetAppState peersWidgetAppState;
};

// Hands each action to both reducers in turn. This works only if each one ignores the actions of
// the other, which the tests of both slices check.
void rootReducer(RootState& s, const Action& a)
{
    chatMessageStateReducer(s.chatWidgetAppState, a);
    peersMessageStateReducer(s.peersWidgetAppState, a);
}

using RootStore = Store<RootState>;

// Without a list to fill, the store gets the thunk middleware alone. With one, a recorder is
// placed after it, so the actions a thunk dispatches are noted but the thunk itself is not. The
// list is held by pointer and must outlive its use by the store.
std::shared_ptr<RootStore> makeStore(std::vector<std::type_index>* seen = nullptr)
{
    std::vector<RootStore::Middleware> middleware{RootStore::thunkMiddleware()};
    if (seen) {
        middleware.push_back([seen](const std::shared_ptr<RootStore>&, const Action& a,
                                    const RootStore::Next& next) {
            // Noted before being passed on, so the list has the order of dispatch. Without the
            // call to next the action would not reach the reducer.
            seen->push_back(a.type());
            next(a);
        });
    }
    return RootStore::create(rootReducer, RootState{}, std::move(middleware));
}

// Builds a well-formed server payload. The text key is a parameter because chat uses "msg" and
// questions use "questionMsg"; the malformed cases start from this and remove or replace parts.
Json message(const char* textKey, const QString& text, const char* id, const char* name)
{
    Json j = Json::object();
    j[textKey] = text.toStdString();
    j["peerDetails"] = Json{{"id", id}, {"name", name}};
    return j;
}

// Each call makes a new record. As peers compare by identity, two calls with the same arguments
// give peers that are not equal.
PeerPtr peer(const char* id, const char* name)
{
    PeersDataModel p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    return std::make_shared<const PeersDataModel>(p);
}

// The four append thunks, so each case runs for chat and questions alike.
struct MessageList {
    // Becomes the last part of the test name, so it may contain only letters, digits and
    // underscores, and must differ between the lists.
    const char* name;
    const char* textKey;
    std::function<Thunk<RootState>(QString)> own;
    std::function<Thunk<RootState>(Json)> fromServer;
    // Turns either message type into pairs of text and sender, so the tests need not know which
    // list they are reading.
    std::function<std::vector<std::pair<QString, PeerDetail>>(const RootState&)> entries;
};

// The text field has a different name in each message type, so it is passed as a pointer to
// member. The sender is read from peerDetails, which both types must have.
template <typename T>
std::vector<std::pair<QString, PeerDetail>>
entriesOf(const std::vector<std::shared_ptr<const T>>& list, QString T::*text)
{
    std::vector<std::pair<QString, PeerDetail>> out;
    for (const auto& m : list)
        out.emplace_back((*m).*text, m->peerDetails);
    return out;
}

const MessageList kChat{"chat", "msg", addUserChatMessage<RootState>,
                        addServerChatMessage<RootState>, [](const RootState& s) {
                            return entriesOf(s.chatWidgetAppState.chatMessages.items(),
                                             &ChatMessageModel::msg);
                        }};
// Reads the question list of the same chat slice, so both parameters work on one slice but on
// different fields.
const MessageList kQuestions{"questions", "questionMsg", addUserQuestionMessage<RootState>,
                             addServerQuestionMessage<RootState>, [](const RootState& s) {
                                 return entriesOf(s.chatWidgetAppState.questionMessages.items(),
                                                  &QuestionMessageModel::questionMsg);
                             }};

// Gets its parameter by value from the instantiation below, which runs each test of this suite for
// chat and for questions.
class MessageWindow : public ::testing::TestWithParam<MessageList> {};

// The trim happens on append and lets the list reach 51. Going from 50 to 51 drops nothing; the
// next append drops the oldest, so "2" to "52" remain.
TEST_P(MessageWindow, KeepsTheNewestFiftyPlusOne)
{
    const MessageList& list = GetParam();
    auto store = makeStore();
    // The first 51 messages come by the server thunk and the 52nd by the own-message thunk, so the
    // limit is shown to hold across both ways in.
    for (int i = 1; i <= 50; ++i)
        store->dispatch(list.fromServer(message(list.textKey, QString::number(i), "p", "Ravi")));
    ASSERT_EQ(list.entries(store->state()).size(), 50u);

    store->dispatch(list.fromServer(message(list.textKey, QStringLiteral("51"), "p", "Ravi")));
    auto entries = list.entries(store->state());
    ASSERT_EQ(entries.size(), 51u);
    EXPECT_EQ(entries.front().first, "1");

    store->dispatch(list.own(QStringLiteral("52")));
    entries = list.entries(store->state());
    ASSERT_EQ(entries.size(), 51u);
    EXPECT_EQ(entries.front().first, "2");
    // Index 49 is the last but one of 51 entries, which shows that the order is kept and only the
    // front was cut.
    EXPECT_EQ(entries[49].first, "51");
    EXPECT_EQ(entries.back().first, "52");
}

// Own messages carry no sender from the caller: the thunk itself fills in the name "You" and a new
// id for each message.
TEST_P(MessageWindow, OwnMessagesAreFromYouWithAFreshId)
{
    const MessageList& list = GetParam();
    auto store = makeStore();
    store->dispatch(list.own(QStringLiteral("first")));
    store->dispatch(list.own(QStringLiteral("second")));
    const auto entries = list.entries(store->state());
    ASSERT_EQ(entries.size(), 2u);
    // Matches a random UUID in lower case and without braces: the third group starts with the
    // version digit 4 and the fourth with 8, 9, a or b.
    const QRegularExpression uuid4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    for (const auto& [text, sender] : entries) {
        EXPECT_EQ(sender.name, "You");
        EXPECT_TRUE(uuid4.match(sender.id).hasMatch()) << sender.id.toStdString();
    }
    // The ids belong to the messages, not to the user, so two messages from the same user must
    // differ.
    EXPECT_NE(entries[0].second.id, entries[1].second.id);
    EXPECT_EQ(entries[1].first, "second");
}

// A payload that lacks a usable text or sender must be dropped without an exception and without
// touching the list.
TEST_P(MessageWindow, ServerMessageWithoutTextOrSenderIsNotAppended)
{
    const MessageList& list = GetParam();
    auto store = makeStore();
    store->dispatch(list.fromServer(message(list.textKey, QStringLiteral("kept"), "p1", "Ravi")));
    // One good message is already in the list, so the test also shows that bad payloads do not
    // remove or replace it.
    const RootState before = store->state();

    Json noText = message(list.textKey, QString(), "p1", "Ravi");
    noText.erase(list.textKey);
    // A missing key and a key holding null are different in JSON, so each gets its own case.
    Json nullText = message(list.textKey, QString(), "p1", "Ravi");
    nullText[list.textKey] = nullptr;
    Json noSender = message(list.textKey, QStringLiteral("x"), "p1", "Ravi");
    noSender.erase("peerDetails");
    // The sender is present here but is a plain string, so a check for the key alone would let it
    // through.
    Json senderAsText = noSender;
    senderAsText["peerDetails"] = "Ravi";
    Json textAsNumber = message(list.textKey, QString(), "p1", "Ravi");
    // A number is not turned into text: the message must be dropped, not shown as "5".
    textAsNumber[list.textKey] = 5;
    // The last payload is an array, so looking up a key in it without checking its type first
    // would fail.
    for (const Json& bad : {noText, nullText, noSender, senderAsText, textAsNumber, Json::array()})
        store->dispatch(list.fromServer(bad));

    // Compares the whole slice, so a message landing in the other list would be noticed as well.
    EXPECT_EQ(store->state().chatWidgetAppState, before.chatWidgetAppState);
    const auto entries = list.entries(store->state());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "kept");
    EXPECT_EQ(entries[0].second.id, "p1");
    EXPECT_EQ(entries[0].second.name, "Ravi");
}

// Uses the list's name as the test suffix in place of an index, so a failure says whether it was
// chat or questions.
INSTANTIATE_TEST_SUITE_P(Lists, MessageWindow, ::testing::Values(kChat, kQuestions),
                         [](const auto& info) { return std::string(info.param.name); });

// Applies each action to the same initial slice and checks that the intended field changed, that
// no other did, and that the peers slice stayed as it was.
TEST(ChatSlice, EachActionReplacesItsOwnFieldOnly)
{
    const ChatWidgetAppState initial;
    // Made once and captured by the checks below, which compare pointers and so ask for this very
    // record, not one with equal contents.
    const auto poll = std::make_shared<const PollDataModel>();
    const auto extension = std::make_shared<const IncreasePollTimeModel>();
    const std::vector<std::pair<Action, std::function<bool(const ChatWidgetAppState&)>>> cases{
        {chat::UpdateChatMessages{{ownChatMessage("a")}},
         [](const auto& s) { return s.chatMessages.size() == 1; }},
        {chat::UpdateLeaderBoard{{std::make_shared<const LeaderboardModel>()}},
         [](const auto& s) { return s.leaderBoard.size() == 1; }},
        {chat::UpdateLeaderboardMessages{{std::make_shared<const LeaderBoardAnswerModel>()}},
         [](const auto& s) { return s.leaderBoardAnswerPercentage.size() == 1; }},
        {chat::UpdateQuestionMessage{{ownQuestionMessage("q")}},
         [](const auto& s) { return s.questionMessages.size() == 1; }},
        {chat::UpdatePollData{poll}, [poll](const auto& s) { return s.pollData == poll; }},
        {chat::UpdateQuestionFromServer{poll},
         [poll](const auto& s) { return s.questionFromServer == poll; }},
        {chat::UpdateIncreasePollTimeModel{extension},
         [extension](const auto& s) { return s.increasePollTimeModel == extension; }},
        {chat::UpdateIsClassEnded{true}, [](const auto& s) { return s.isClassEnded; }},
    };
    // Each case starts again from the initial slice, so a change from one action cannot hide or
    // cause a difference in the next.
    for (const auto& [action, changed] : cases) {
        const ChatWidgetAppState next = test::reduced(chatMessageStateReducer, initial, action);
        EXPECT_TRUE(changed(next)) << next.toString().toStdString();
        // Exactly one field differs from the initial slice.
        int differing = (next.chatMessages != initial.chatMessages) +
                        (next.leaderBoard != initial.leaderBoard) +
                        (next.leaderBoardAnswerPercentage != initial.leaderBoardAnswerPercentage) +
                        (next.questionMessages != initial.questionMessages) +
                        (next.pollData != initial.pollData) +
                        (next.questionFromServer != initial.questionFromServer) +
                        (next.increasePollTimeModel != initial.increasePollTimeModel) +
                        (next.isClassEnded != initial.isClassEnded);
        // Each comparison adds 1 if its field differs, so the sum must be 1: 0 would mean the
        // action did nothing, 2 that it touched a second field.
        EXPECT_EQ(differing, 1) << next.toString().toStdString();
        // The same action is also given to the peers reducer, which must return an unchanged
        // slice.
        EXPECT_EQ(test::reduced(peersMessageStateReducer, PeersWidgetAppState{}, action),
                  PeersWidgetAppState{});
    }
}

// Reads one payload twice and expects two changes, then checks that slices sharing the same
// records are equal however they were built.
TEST(ChatSlice, FreshRecordsAlwaysCountAsAChange)
{
    const Json payload = Json::parse(R"({"questionId":"q1","timeIncreaseBy":10})");
    ChatWidgetAppState s;
    const auto once = test::reduced(
        chatMessageStateReducer, s,
        chat::UpdateIncreasePollTimeModel{std::make_shared<const IncreasePollTimeModel>(
            IncreasePollTimeModel::fromJson(payload))});
    // Starts from the slice that already holds equal values, so the only difference is that the
    // record was read anew.
    const auto twice = test::reduced(
        chatMessageStateReducer, once,
        chat::UpdateIncreasePollTimeModel{std::make_shared<const IncreasePollTimeModel>(
            IncreasePollTimeModel::fromJson(payload))});
    EXPECT_NE(once, s);
    EXPECT_NE(twice, once);

    // Slices built apart that hold the same records are equal and hash alike.
    const auto message = ownChatMessage("hi");
    // One slice takes the message after the poll extension, the other takes them in reverse order.
    // Both come from the same starting slice, so their untouched records are shared too and cannot
    // make them differ.
    const ChatWidgetAppState a =
        test::reduced(chatMessageStateReducer, twice, chat::UpdateChatMessages{{message}});
    const ChatWidgetAppState b = test::reduced(
        chatMessageStateReducer,
        test::reduced(chatMessageStateReducer, s, chat::UpdateChatMessages{{message}}),
        chat::UpdateIncreasePollTimeModel{twice.increasePollTimeModel});
    EXPECT_EQ(a, b);
    // Equal slices must have equal hashes, or containers keyed by hash would treat them as
    // different.
    EXPECT_EQ(std::hash<ChatWidgetAppState>{}(a), std::hash<ChatWidgetAppState>{}(b));

    // A record that is handed in empty-handed still leaves a usable poll.
    EXPECT_NE(test::reduced(chatMessageStateReducer, s, chat::UpdatePollData{nullptr}).pollData,
              nullptr);
}

// Records appear in the text form by type name only, so the messages "a" and "b" cannot be read
// from it, while plain fields show their values.
TEST(ChatSlice, TextFormNamesEveryField)
{
    ChatWidgetAppState s;
    s.chatMessages = {ownChatMessage("a"), ownChatMessage("b")};
    s.isClassEnded = true;
    // No poll or extension was set here, yet the text names their types, as the default slice
    // holds empty records for them.
    EXPECT_EQ(s.toString(),
              "ChatWidgetAppState(chatMessages: [ChatMessageModel, ChatMessageModel], "
              "leaderBoard: [], leaderBoardAnswerPercentage: [], questionMessages: [], "
              "pollData: PollDataModel, questionFromServer: PollDataModel, "
              "increasePollTimeModel: IncreasePollTimeModel, isClassEnded: true)");
    PeersWidgetAppState p;
    p.allPeers = {peer("1", "Asha")};
    p.searchKeyword = QStringLiteral("as");
    EXPECT_EQ(
        p.toString(),
        "PeersWidgetAppState(allPeers: [PeersDataModel], searchKeyword: as, filteredPeers: [])");
}

// The two clean thunks each replace one poll field, and this test shows that the first leaves the
// other field alone.
TEST(ChatSlice, CleaningEndsThePollsWithAFreshEmptyPoll)
{
    auto store = makeStore();
    // The poll has an answer, so that an emptied poll can be told from this one by its contents
    // and not only by its pointer.
    auto running = std::make_shared<const PollDataModel>(
        PollDataModel::fromJson(Json::parse(R"({"correctAnswers":["A"],"time":30})")));
    store->dispatch(chat::UpdatePollData{running});
    // The same record goes into both fields; after the first clean one of them must still point to
    // it and the other must not.
    store->dispatch(chat::UpdateQuestionFromServer{running});

    store->dispatch(cleanState<RootState>());
    const auto& afterClean = store->state().chatWidgetAppState;
    EXPECT_NE(afterClean.pollData, running);
    EXPECT_TRUE(afterClean.pollData->correctAnswers.isEmpty());
    EXPECT_EQ(afterClean.questionFromServer, running);

    store->dispatch(cleanQuestionState<RootState>());
    EXPECT_TRUE(store->state().chatWidgetAppState.questionFromServer->correctAnswers.isEmpty());
}

// Fills several fields, resets, and compares the recorded action types with the expected sequence,
// so changing the order inside the thunk breaks this test.
TEST(ChatSlice, ResetDispatchesInItsOrderAndKeepsTheClassEndedFlag)
{
    // Declared before the store, so it is destroyed after it and the recorder's pointer stays
    // valid.
    std::vector<std::type_index> seen;
    auto store = makeStore(&seen);
    store->dispatch(addUserChatMessage<RootState>("hello"));
    store->dispatch(addUserQuestionMessage<RootState>("why"));
    store->dispatch(chat::UpdateLeaderBoard{{std::make_shared<const LeaderboardModel>()}});
    store->dispatch(chat::UpdateIsClassEnded{true});
    // Forgets the actions used to fill the state, so that only those of the reset are compared.
    seen.clear();

    store->dispatch(setChatInitialData<RootState>());
    // Seven actions are expected and the class-ended update is not among them, which is why the
    // flag set above is still true afterwards.
    EXPECT_EQ(seen,
              (std::vector<std::type_index>{
                  typeid(chat::UpdateChatMessages), typeid(chat::UpdateLeaderBoard),
                  typeid(chat::UpdateQuestionMessage), typeid(chat::UpdateLeaderboardMessages),
                  typeid(chat::UpdateQuestionFromServer), typeid(chat::UpdateIncreasePollTimeModel),
                  typeid(chat::UpdatePollData)}));
    const auto& s = store->state().chatWidgetAppState;
    EXPECT_TRUE(s.chatMessages.empty() && s.questionMessages.empty() && s.leaderBoard.empty());
    EXPECT_TRUE(s.isClassEnded);
    // The extension is replaced by an empty record, so it can still be dereferenced and reads as
    // zero.
    EXPECT_EQ(s.increasePollTimeModel->timeIncreaseBy, 0);
}

// Fills the full list and the filtered list with the same records, the state before any search.
// The names mix upper and lower case and include one with a space, for the matching cases below.
std::shared_ptr<RootStore> storeWithPeers()
{
    auto store = makeStore();
    const std::vector<PeerPtr> all{peer("1", "Asha Rao"), peer("2", "Malik"), peer("3", "Bob"),
                                   peer("4", "ALINA")};
    store->dispatch(peers::UpdateAllPeers{all});
    store->dispatch(peers::UpdateFilteredPeers{all});
    return store;
}

// Keeps the order of the filtered list, so comparisons against it check the order of the matches
// as well.
std::vector<QString> filteredNames(const RootStore& store)
{
    std::vector<QString> names;
    for (const auto& p : store.state().peersWidgetAppState.filteredPeers)
        names.push_back(p->name);
    return names;
}

// The keyword may match anywhere in the name: "ali" is found inside "Malik" and at the start of
// "ALINA". A space counts as an ordinary character, so "a r" matches across the two words of "Asha
// Rao".
TEST(PeerSearch, MatchesAPartOfTheNameIgnoringCase)
{
    struct Case {
        const char* keyword;
        std::vector<QString> names;
    };
    for (const Case& c : {Case{"ali", {"Malik", "ALINA"}}, Case{"AL", {"Malik", "ALINA"}},
                          Case{"rao", {"Asha Rao"}}, Case{"a r", {"Asha Rao"}}, Case{"zed", {}}}) {
        // A new store for each keyword, so a search does not start from the result of the one
        // before.
        auto store = storeWithPeers();
        store->dispatch(peers::UpdateSearchKeyword{QString::fromLatin1(c.keyword)});
        // Setting the keyword does not filter by itself; the list is rebuilt by this second
        // dispatch, which reads the keyword from the state.
        store->dispatch(filteredPeers<RootState>());
        EXPECT_EQ(filteredNames(*store), c.names) << c.keyword;
    }
}

// With an empty keyword the filter thunk does nothing, so after a search for "bob" the list still
// holds only Bob. Getting all peers back takes the separate default thunk.
TEST(PeerSearch, EmptyKeywordLeavesTheListAndResetsRestoreIt)
{
    auto store = storeWithPeers();
    store->dispatch(peers::UpdateSearchKeyword{QStringLiteral("bob")});
    store->dispatch(filteredPeers<RootState>());
    ASSERT_EQ(filteredNames(*store), std::vector<QString>{"Bob"});

    store->dispatch(peers::UpdateSearchKeyword{QString()});
    // Copied after the keyword was cleared, so the comparison covers just the effect of the filter
    // thunk.
    const PeersWidgetAppState before = store->state().peersWidgetAppState;
    store->dispatch(filteredPeers<RootState>());
    EXPECT_EQ(store->state().peersWidgetAppState, before);

    store->dispatch(defaultPeers<RootState>());
    EXPECT_EQ(store->state().peersWidgetAppState.filteredPeers,
              store->state().peersWidgetAppState.allPeers);

    std::vector<std::type_index> seen;
    // A second store, because the recorder can only be added when a store is created.
    auto recorded = makeStore(&seen);
    recorded->dispatch(peers::UpdateAllPeers{{peer("9", "Zoya")}});
    seen.clear();
    recorded->dispatch(setPeerInitialData<RootState>());
    // The full list is cleared before the filtered one. No keyword update is dispatched, so a
    // search word that was set stays in the state.
    EXPECT_EQ(seen, (std::vector<std::type_index>{typeid(peers::UpdateAllPeers),
                                                  typeid(peers::UpdateFilteredPeers)}));
    EXPECT_TRUE(recorded->state().peersWidgetAppState.allPeers.empty());
    EXPECT_TRUE(recorded->state().peersWidgetAppState.filteredPeers.empty());
}

// Equality follows the record pointers, and an action of the other slice must hand back the same
// records, not copies.
TEST(PeersSlice, ComparesRecordsByIdentityAndIgnoresOtherActions)
{
    const Json json = Json::parse(R"({"id":"1","name":"Asha"})");
    PeersWidgetAppState a;
    a.allPeers = {std::make_shared<const PeersDataModel>(PeersDataModel::fromJson(json))};
    PeersWidgetAppState b;
    b.allPeers = {std::make_shared<const PeersDataModel>(PeersDataModel::fromJson(json))};
    EXPECT_NE(a, b); // two reads of one participant are two records

    const PeersWidgetAppState same =
        test::reduced(peersMessageStateReducer, a, chat::UpdateIsClassEnded{true});
    EXPECT_EQ(same, a);
    // Checked on the pointer as well, so a reducer that rebuilt its peers would be caught here.
    EXPECT_EQ(same.allPeers[0], a.allPeers[0]);
    const ChatWidgetAppState chat;
    // The reverse direction: a peers action must leave the chat slice equal to what it was.
    EXPECT_EQ(test::reduced(chatMessageStateReducer, chat,
                            peers::UpdateSearchKeyword{QStringLiteral("x")}),
              chat);
}

} // namespace
} // namespace ulvo

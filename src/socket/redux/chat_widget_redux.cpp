/*
 * Holds the reducer of the chat and poll slice, its text and hash forms, and the functions that
 * build message records. A message thunk gets its record from an own... or readServer... function
 * here, appends it to the current window and dispatches the new list, which the reducer then puts
 * in place of the old one. Records are immutable and shared by pointer, so an update always
 * replaces a field and never edits a record.
 */
#include "socket/redux/chat_widget_redux.h"

#include "base/hash_mix.h"

#include <QStringList>
#include <QUuid>

#include <utility>

namespace ulvo {

namespace {

// Names the type once per entry and never looks inside one: two chat messages give
// "[ChatMessageModel, ChatMessageModel]", an empty list "[]".
template <typename T> QString listText(const SharedList<T>& list, const char* typeName)
{
    QStringList items;
    for (std::size_t i = 0; i < list.size(); ++i)
        items << QString::fromLatin1(typeName);
    return QStringLiteral("[") + items.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// Keeps the slice's record pointers non-null. A null becomes a newly made empty record, not the
// shared one from initialPollData, so by identity it differs from the initial state.
template <typename T> std::shared_ptr<const T> orEmpty(std::shared_ptr<const T> record)
{
    return record ? std::move(record) : std::make_shared<const T>();
}

PeerDetail ownSender()
{
    // Each call draws a new id, so two messages of the same user do not share a sender id.
    return PeerDetail{QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("You")};
}

} // namespace

const PollDataPtr& initialPollData()
{
    // Made on the first call and kept for the run; every default-built slice points to this same
    // object, which is what makes their defaulted comparison succeed.
    static const PollDataPtr empty = std::make_shared<const PollDataModel>();
    return empty;
}

const IncreasePollTimePtr& initialIncreasePollTime()
{
    static const IncreasePollTimePtr empty = std::make_shared<const IncreasePollTimeModel>();
    return empty;
}

QString ChatWidgetAppState::toString() const
{
    return QStringLiteral("ChatWidgetAppState(chatMessages: %1, leaderBoard: %2, "
                          "leaderBoardAnswerPercentage: %3, questionMessages: %4, "
                          "pollData: PollDataModel, questionFromServer: PollDataModel, "
                          "increasePollTimeModel: IncreasePollTimeModel, isClassEnded: %5)")
        .arg(listText(chatMessages, "ChatMessageModel"), listText(leaderBoard, "LeaderboardModel"),
             listText(leaderBoardAnswerPercentage, "LeaderBoardAnswerModel"),
             listText(questionMessages, "QuestionMessageModel"),
             isClassEnded ? QStringLiteral("true") : QStringLiteral("false"));
}

std::size_t ChatWidgetAppState::hash() const
{
    std::size_t seed = 0;
    hashMixList(seed, chatMessages);
    hashMixList(seed, leaderBoard);
    hashMixList(seed, leaderBoardAnswerPercentage);
    hashMixList(seed, questionMessages);
    // The address is hashed, not the poll's fields, to agree with the defaulted operator==: two
    // separate polls with identical content are unequal.
    hashMix(seed, std::hash<PollDataPtr>{}(pollData));
    hashMix(seed, std::hash<PollDataPtr>{}(questionFromServer));
    hashMix(seed, std::hash<IncreasePollTimePtr>{}(increasePollTimeModel));
    hashMix(seed, std::hash<bool>{}(isClassEnded));
    return seed;
}

void chatMessageStateReducer(ChatWidgetAppState& state, const Action& action)
{
    // An action carries one type, so at most one field changes; an action of another slice matches
    // no branch and leaves the state as it was.
    if (const auto* a = action.action_cast<chat::UpdateChatMessages>())
        state.chatMessages = a->value;
    else if (const auto* a = action.action_cast<chat::UpdateLeaderBoard>())
        state.leaderBoard = a->value;
    else if (const auto* a = action.action_cast<chat::UpdateLeaderboardMessages>())
        state.leaderBoardAnswerPercentage = a->value;
    else if (const auto* a = action.action_cast<chat::UpdateQuestionMessage>())
        state.questionMessages = a->value;
    // The screens read the record fields without a null check.
    else if (const auto* a = action.action_cast<chat::UpdatePollData>())
        state.pollData = orEmpty(a->value);
    else if (const auto* a = action.action_cast<chat::UpdateQuestionFromServer>())
        state.questionFromServer = orEmpty(a->value);
    else if (const auto* a = action.action_cast<chat::UpdateIncreasePollTimeModel>())
        state.increasePollTimeModel = orEmpty(a->value);
    else if (const auto* a = action.action_cast<chat::UpdateIsClassEnded>())
        state.isClassEnded = a->value;
}

ChatMessagePtr ownChatMessage(const QString& text)
{
    return std::make_shared<const ChatMessageModel>(ChatMessageModel{text, ownSender()});
}

QuestionMessagePtr ownQuestionMessage(const QString& text)
{
    return std::make_shared<const QuestionMessageModel>(QuestionMessageModel{text, ownSender()});
}

namespace {

// Shared by both message readers, so chat and question messages have the same rule for the sender:
// "peerDetails" is required.
PeerDetail readSender(const json::Value& payload)
{
    return json::reqRecord<PeerDetail>(payload, "peerDetails", PeerDetail::fromJson);
}

} // namespace

ChatMessagePtr readServerChatMessage(const json::Value& payload)
{
    json::requireObject(payload, "chat message");
    // Braced initialisers run from left to right, so the text is read before the sender, and a
    // payload lacking both is reported for its text.
    ChatMessageModel m{json::reqTextUpTo(payload, "msg", json::kMaxMessageChars),
                       readSender(payload)};
    return std::make_shared<const ChatMessageModel>(std::move(m));
}

QuestionMessagePtr readServerQuestionMessage(const json::Value& payload)
{
    json::requireObject(payload, "question message");
    QuestionMessageModel m{json::reqTextUpTo(payload, "questionMsg", json::kMaxMessageChars),
                           readSender(payload)};
    return std::make_shared<const QuestionMessageModel>(std::move(m));
}

} // namespace ulvo

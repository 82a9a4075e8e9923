#include "socket/redux/chat_widget_redux.h"

#include "base/hash_mix.h"

#include <QStringList>
#include <QUuid>

#include <utility>

namespace ulvo {

namespace {

template <typename T> QString listText(const SharedList<T>& list, const char* typeName)
{
    QStringList items;
    for (std::size_t i = 0; i < list.size(); ++i)
        items << QString::fromLatin1(typeName);
    return QStringLiteral("[") + items.join(QStringLiteral(", ")) + QStringLiteral("]");
}

template <typename T> std::shared_ptr<const T> orEmpty(std::shared_ptr<const T> record)
{
    return record ? std::move(record) : std::make_shared<const T>();
}

PeerDetail ownSender()
{
    return PeerDetail{QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("You")};
}

} // namespace

const PollDataPtr& initialPollData()
{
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
    hashMix(seed, std::hash<PollDataPtr>{}(pollData));
    hashMix(seed, std::hash<PollDataPtr>{}(questionFromServer));
    hashMix(seed, std::hash<IncreasePollTimePtr>{}(increasePollTimeModel));
    hashMix(seed, std::hash<bool>{}(isClassEnded));
    return seed;
}

ChatWidgetAppState chatMessageStateReducer(ChatWidgetAppState state, const Action& action)
{
    const auto with = [&state](auto set) {
        set(state);
        return std::move(state);
    };
    if (const auto* a = action.action_cast<chat::UpdateChatMessages>())
        return with([a](auto& n) { n.chatMessages = a->value; });
    if (const auto* a = action.action_cast<chat::UpdateLeaderBoard>())
        return with([a](auto& n) { n.leaderBoard = a->value; });
    if (const auto* a = action.action_cast<chat::UpdateLeaderboardMessages>())
        return with([a](auto& n) { n.leaderBoardAnswerPercentage = a->value; });
    if (const auto* a = action.action_cast<chat::UpdateQuestionMessage>())
        return with([a](auto& n) { n.questionMessages = a->value; });
    // The screens read the record fields without a null check.
    if (const auto* a = action.action_cast<chat::UpdatePollData>())
        return with([a](auto& n) { n.pollData = orEmpty(a->value); });
    if (const auto* a = action.action_cast<chat::UpdateQuestionFromServer>())
        return with([a](auto& n) { n.questionFromServer = orEmpty(a->value); });
    if (const auto* a = action.action_cast<chat::UpdateIncreasePollTimeModel>())
        return with([a](auto& n) { n.increasePollTimeModel = orEmpty(a->value); });
    if (const auto* a = action.action_cast<chat::UpdateIsClassEnded>())
        return with([a](auto& n) { n.isClassEnded = a->value; });
    return state;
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

PeerDetail readSender(const json::Value& payload)
{
    return json::reqRecord<PeerDetail>(payload, "peerDetails", PeerDetail::fromJson);
}

} // namespace

ChatMessagePtr readServerChatMessage(const json::Value& payload)
{
    json::requireObject(payload, "chat message");
    ChatMessageModel m{json::reqText(payload, "msg"), readSender(payload)};
    return std::make_shared<const ChatMessageModel>(std::move(m));
}

QuestionMessagePtr readServerQuestionMessage(const json::Value& payload)
{
    json::requireObject(payload, "question message");
    QuestionMessageModel m{json::reqText(payload, "questionMsg"), readSender(payload)};
    return std::make_shared<const QuestionMessageModel>(std::move(m));
}

} // namespace ulvo

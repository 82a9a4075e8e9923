#pragma once

#include "apiservices/models/json_read.h"
#include "base/action.h"
#include "base/logging.h"
#include "base/record_identity.h"
#include "base/store.h"
#include "socket/models/chat_message_model.h"
#include "socket/models/increase_poll_time_model.h"
#include "socket/models/leaderboard_model.h"
#include "socket/models/poll_data_model.h"

#include <QDebug>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ulvo {

// Message records have no value equality: the slices hold them by pointer and compare by
// identity, so a freshly read record always counts as a change.
using ChatMessagePtr = std::shared_ptr<const ChatMessageModel>;
using QuestionMessagePtr = std::shared_ptr<const QuestionMessageModel>;
using LeaderboardPtr = std::shared_ptr<const LeaderboardModel>;
using LeaderBoardAnswerPtr = std::shared_ptr<const LeaderBoardAnswerModel>;
using PollDataPtr = std::shared_ptr<const PollDataModel>;
using IncreasePollTimePtr = std::shared_ptr<const IncreasePollTimeModel>;

// The one empty poll and extension of the initial state, so that two initial slices are equal.
const PollDataPtr& initialPollData();
const IncreasePollTimePtr& initialIncreasePollTime();

// Chat and question messages, polls and their results, the leaderboard, and the pending end
// of the class.
struct ChatWidgetAppState {
    SharedList<ChatMessagePtr> chatMessages; // oldest first, at most 51
    SharedList<LeaderboardPtr> leaderBoard;
    SharedList<LeaderBoardAnswerPtr> leaderBoardAnswerPercentage;
    SharedList<QuestionMessagePtr> questionMessages;    // oldest first, at most 51
    PollDataPtr pollData = initialPollData();           // the teacher's running poll
    PollDataPtr questionFromServer = initialPollData(); // the question open on a student's screen
    IncreasePollTimePtr increasePollTimeModel = initialIncreasePollTime();
    bool isClassEnded = false;

    bool operator==(const ChatWidgetAppState&) const = default;
    QString toString() const;
    std::size_t hash() const;
};

namespace chat {
struct UpdateChatMessages {
    SharedList<ChatMessagePtr> value;
};
struct UpdateLeaderBoard {
    SharedList<LeaderboardPtr> value;
};
struct UpdateLeaderboardMessages {
    SharedList<LeaderBoardAnswerPtr> value;
};
struct UpdateQuestionMessage {
    SharedList<QuestionMessagePtr> value;
};
struct UpdatePollData {
    PollDataPtr value;
};
struct UpdateQuestionFromServer {
    PollDataPtr value;
};
struct UpdateIncreasePollTimeModel {
    IncreasePollTimePtr value;
};
struct UpdateIsClassEnded {
    bool value = false;
};
} // namespace chat

void chatMessageStateReducer(ChatWidgetAppState& state, const Action& action);

// Shared helpers of the message thunks (below).
inline constexpr std::size_t kKeptMessages = 50;

// The last 50 entries of the list followed by the new one.
template <typename List, typename T> std::vector<T> appendToWindow(const List& list, T item)
{
    const std::size_t from = list.size() > kKeptMessages ? list.size() - kKeptMessages : 0;
    std::vector<T> next;
    next.reserve(list.size() - from + 1); // one allocation, not a second one for the new entry
    next.insert(next.end(), list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
    next.push_back(std::move(item));
    return next;
}

// The user's own message: sender "You" with a fresh random id.
ChatMessagePtr ownChatMessage(const QString& text);
QuestionMessagePtr ownQuestionMessage(const QString& text);
// A received message; both its text and its sender are required (throws json::ReadError).
ChatMessagePtr readServerChatMessage(const json::Value& payload);
QuestionMessagePtr readServerQuestionMessage(const json::Value& payload);

// Thunks, for any root state S with a field `chatWidgetAppState`. Each reads the slice and
// dispatches in one step.

template <typename S> Thunk<S> addUserChatMessage(QString text)
{
    return [text](std::shared_ptr<Store<S>> store) {
        store->dispatch(chat::UpdateChatMessages{
            appendToWindow(store->state().chatWidgetAppState.chatMessages, ownChatMessage(text))});
    };
}

template <typename S> Thunk<S> addUserQuestionMessage(QString text)
{
    return [text](std::shared_ptr<Store<S>> store) {
        store->dispatch(chat::UpdateQuestionMessage{appendToWindow(
            store->state().chatWidgetAppState.questionMessages, ownQuestionMessage(text))});
    };
}

// The message is read at once (the thunk carries the record, not the payload); one that cannot
// be read is dropped with a warning and the thunk does nothing.
template <typename S> Thunk<S> addServerChatMessage(const json::Value& payload)
{
    ChatMessagePtr message;
    try {
        message = readServerChatMessage(payload);
    } catch (const json::ReadError& e) {
        qCWarning(lcLive).noquote() << "Chat message dropped:" << e.what();
    }
    return [message = std::move(message)](std::shared_ptr<Store<S>> store) {
        if (message)
            store->dispatch(chat::UpdateChatMessages{
                appendToWindow(store->state().chatWidgetAppState.chatMessages, message)});
    };
}

template <typename S> Thunk<S> addServerQuestionMessage(const json::Value& payload)
{
    QuestionMessagePtr message;
    try {
        message = readServerQuestionMessage(payload);
    } catch (const json::ReadError& e) {
        qCWarning(lcLive).noquote() << "Question message dropped:" << e.what();
    }
    return [message = std::move(message)](std::shared_ptr<Store<S>> store) {
        if (message)
            store->dispatch(chat::UpdateQuestionMessage{
                appendToWindow(store->state().chatWidgetAppState.questionMessages, message)});
    };
}

// The teacher's countdown ran out: the poll panel gives way to the leaderboard.
template <typename S> Thunk<S> cleanState()
{
    return [](std::shared_ptr<Store<S>> store) {
        store->dispatch(chat::UpdatePollData{std::make_shared<const PollDataModel>()});
    };
}

// The student's answer card ran out: it is removed.
template <typename S> Thunk<S> cleanQuestionState()
{
    return [](std::shared_ptr<Store<S>> store) {
        store->dispatch(chat::UpdateQuestionFromServer{std::make_shared<const PollDataModel>()});
    };
}

// Empties the slice after a class; isClassEnded keeps its value.
template <typename S> Thunk<S> setChatInitialData()
{
    return [](std::shared_ptr<Store<S>> store) {
        store->dispatch(chat::UpdateChatMessages{});
        store->dispatch(chat::UpdateLeaderBoard{});
        store->dispatch(chat::UpdateQuestionMessage{});
        store->dispatch(chat::UpdateLeaderboardMessages{});
        store->dispatch(chat::UpdateQuestionFromServer{std::make_shared<const PollDataModel>()});
        store->dispatch(
            chat::UpdateIncreasePollTimeModel{std::make_shared<const IncreasePollTimeModel>()});
        store->dispatch(chat::UpdatePollData{std::make_shared<const PollDataModel>()});
    };
}

} // namespace ulvo

template <> struct std::hash<ulvo::ChatWidgetAppState> {
    std::size_t operator()(const ulvo::ChatWidgetAppState& s) const { return s.hash(); }
};

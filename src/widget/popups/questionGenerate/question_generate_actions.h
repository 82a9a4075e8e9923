#pragma once

#include "base/store.h"
#include "socket/models/poll_data_model.h"
#include "widget/popups/questionGenerate/question_generate_redux.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace ulvo {

// Receives the finished question of the composer.
using QuestionCallback = std::function<void(const PollDataModel&)>;
// Tells the composer whether the question it handed over was taken (true) or not (false).
using QuestionSent = std::function<void(bool sent)>;
// Receives the finished question and says, perhaps later, whether it went out.
using QuestionSender = std::function<void(const PollDataModel&, QuestionSent)>;

// The composer's thunks. Both finish within the dispatch; `context` is a widget inside the
// dialog, which they close (its own route) or toast from.

// The option labels for the chosen type and the options field's text. Without a type or a
// text the labels stay as they are.
Thunk<QuestionGenerateAppState> updateDropdownItems(QWidget* context, QString optionsText);

// "Send": checks type, options, time and answers in that order and stops at the first that
// fails, with its error under its field; otherwise hands the question to the sender and closes
// the dialog once the sender says it went out (a question that did not keeps the entries).
Thunk<QuestionGenerateAppState> questionGenerateapi(QWidget* context, QuestionSender sender);

} // namespace ulvo

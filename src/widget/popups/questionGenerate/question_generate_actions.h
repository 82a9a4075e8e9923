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

// The composer's thunks. Both finish within the dispatch; `context` is a widget inside the
// dialog, which they close (its own route) or toast from.

// The option labels for the chosen type and the options field's text. Without a type or a
// text the labels stay as they are.
Thunk<QuestionGenerateAppState> updateDropdownItems(QWidget* context, QString optionsText);

// "Send": checks type, options, time and answers in that order and stops at the first that
// fails, with its error under its field; otherwise hands the question to the callback and
// closes the dialog.
Thunk<QuestionGenerateAppState> questionGenerateapi(QWidget* context, QuestionCallback callback);

} // namespace ulvo

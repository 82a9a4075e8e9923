/*
 * Turns each composer action into the next state and writes the state out as text. An edit stores
 * its value and clears the error that belongs to it, while the error actions set the message
 * alone. The chosen answers depend on the type and the number of options, so the reducer drops
 * them when either really changes.
 */
#include "widget/popups/questionGenerate/question_generate_redux.h"

#include "base/text_form.h"

namespace ulvo {

namespace {

QString ofOptional(const std::optional<std::int64_t>& v)
{
    // "null" keeps a field without a number apart from one that holds 0.
    return v ? text::of(*v) : QStringLiteral("null");
}

QuestionGenerateAppState _questionGenerateStateReducer(const QuestionGenerateAppState& state,
                                                       const Action& action)
{
    using namespace questiongenerate;
    // Starting from a copy carries over the fields an action does not touch. The comparisons below
    // read the old state, not the copy.
    auto next = state;
    if (const auto* a = action.action_cast<UpdateQuestionType>()) {
        // Choosing the same type again keeps the answers; going from "mcq" to "poll" clears them,
        // although both use letters as labels.
        if (a->value != state.questionType)
            next.correctAnswers.clear();
        next.questionType = a->value;
        // Only this field's message goes; errors under other fields stay until those fields are
        // edited.
        next.questionTypeError.clear();
    } else if (const auto* a = action.action_cast<UpdateQuestionTypeError>()) {
        next.questionTypeError = a->value;
    } else if (const auto* a = action.action_cast<UpdateTime>()) {
        next.time = a->value;
        next.timeError.clear();
    } else if (const auto* a = action.action_cast<UpdateTimeError>()) {
        next.timeError = a->value;
    } else if (const auto* a = action.action_cast<UpdateNoOfOptions>()) {
        // The optionals compare with their emptiness included: 4 to 4 keeps the answers, while 4
        // to none, or none to 4, clears them.
        if (a->value != state.noOfOptions)
            next.correctAnswers.clear();
        next.noOfOptions = a->value;
        next.noOfOptionsError.clear();
    } else if (const auto* a = action.action_cast<UpdateNoOfOptionsError>()) {
        next.noOfOptionsError = a->value;
    } else if (const auto* a = action.action_cast<UpdateCorrectAnswers>()) {
        next.correctAnswers = a->value;
        next.correctAnswersError.clear();
    } else if (const auto* a = action.action_cast<UpdateCorrectAnswersError>()) {
        next.correctAnswersError = a->value;
    } else if (const auto* a = action.action_cast<Updatedropdown>()) {
        // New labels alone leave the chosen answers as they are; the type and number branches
        // above do the clearing.
        next.dropdownItem = a->value;
    } else {
        // An action of another kind gives back an equal state, so unrelated dispatches change
        // nothing here.
        return state;
    }
    return next;
}

} // namespace

QString QuestionGenerateAppState::toString() const
{
    return text::form("QuestionGenerateAppState", {{"questionType", questionType},
                                                   {"questionTypeError", questionTypeError},
                                                   {"questionNo", text::of(questionNo)},
                                                   {"questionNoError", questionNoError},
                                                   {"time", ofOptional(time)},
                                                   {"timeError", timeError},
                                                   {"noOfOptions", ofOptional(noOfOptions)},
                                                   {"noOfOptionsError", noOfOptionsError},
                                                   {"correctAnswers", text::of(correctAnswers)},
                                                   {"dropdownItem", text::of(dropdownItem)},
                                                   {"correctAnswersError", correctAnswersError}});
}

QuestionGenerateAppState questionGenerateStateReducer(const QuestionGenerateAppState& state,
                                                      const Action& action)
{
    return _questionGenerateStateReducer(state, action);
}

} // namespace ulvo

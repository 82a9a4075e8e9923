/*
 * Turns the suggestion dialog's actions into new states and gives the state a readable text form.
 */
#include "widget/popups/studentSuggestion/student_suggestion_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString StudentSuggestionAppState::toString() const
{
    return text::form("StudentSuggestionAppState", {{"feedback", feedback},
                                                    {"feedbackError", feedbackError},
                                                    {"isLoading", text::of(isLoading)}});
}

StudentSuggestionAppState studentSuggestionStateReducer(const StudentSuggestionAppState& state,
                                                        const Action& action)
{
    auto next = state;
    // New text also drops the error, since that message was about the earlier text.
    if (const auto* a = action.action_cast<studentsuggestion::UpdateFeedback>()) {
        next.feedback = a->value;
        next.feedbackError.clear();
    } else if (const auto* a = action.action_cast<studentsuggestion::UpdateIsLoading>()) {
        next.isLoading = a->value;
    } else {
        // An action of another type gives back an equal state, so the reducer can be handed
        // actions it does not know.
        return state;
    }
    return next;
}

} // namespace ulvo

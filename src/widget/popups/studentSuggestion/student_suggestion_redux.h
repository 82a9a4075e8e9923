#pragma once

#include "base/action.h"

#include <QString>

namespace ulvo {

// The suggestion dialog's own state: the text typed.
struct StudentSuggestionAppState {
    QString feedback;
    QString feedbackError;
    // A suggestion is being sent: "Submit" spins and takes no press.
    bool isLoading = false;

    bool operator==(const StudentSuggestionAppState&) const = default;
    QString toString() const;
};

namespace studentsuggestion {
struct UpdateFeedback {
    QString value;
};
struct UpdateIsLoading {
    bool value;
};
} // namespace studentsuggestion

StudentSuggestionAppState studentSuggestionStateReducer(const StudentSuggestionAppState& state,
                                                        const Action& action);

} // namespace ulvo

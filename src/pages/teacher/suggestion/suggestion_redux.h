#pragma once

#include "apiservices/models/feedback/all_student_feedback_response_model.h"
#include "base/action.h"

#include <QString>

#include <cstdint>

#include <vector>

namespace ulvo {

// The suggestions page's own store: the last stored answer's page.
struct SuggestionAppState {
    int page = 1;       // the page a forward request asks for: the stored answer's page plus one
    int totalPages = 0; // as the stored answer reported
    std::vector<FeedbackModel> data;
    // Counts page loads that ended without storing an answer (failed, refused or outdated), so
    // the table goes back to the stored page after moving ahead of it.
    int unstoredLoads = 0;
    // Suggestions whose delete is awaiting its answer: their icon turns and takes no press.
    std::vector<std::int64_t> deleting;

    bool operator==(const SuggestionAppState&) const = default;
    QString toString() const;
};

namespace suggestion {
struct UpdateData {
    std::vector<FeedbackModel> value;
};
struct UpdatePage {
    int value = 0;
};
struct UpdateFeedbackData {
    int value = 0;
};
struct LoadNotStored {};
struct DeleteStarted {
    std::int64_t id = 0;
};
struct DeleteEnded {
    std::int64_t id = 0;
};
} // namespace suggestion

SuggestionAppState suggestionStateReducer(const SuggestionAppState& state, const Action& action);

} // namespace ulvo

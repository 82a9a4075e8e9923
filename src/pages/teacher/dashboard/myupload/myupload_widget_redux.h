#pragma once

#include "apiservices/models/cards/latest_assignment_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// The uploads card's own store: the latest assignments, in the backend's order.
struct MyUploadWidgetAppState {
    std::vector<LatestAssignmentCardModel> myUploadData;

    bool operator==(const MyUploadWidgetAppState&) const = default;
    QString toString() const;
};

namespace myupload {
struct UpdatemyUploadData {
    std::vector<LatestAssignmentCardModel> value;
};
} // namespace myupload

MyUploadWidgetAppState myUploadWidgetReducer(const MyUploadWidgetAppState& state,
                                             const Action& action);

} // namespace ulvo

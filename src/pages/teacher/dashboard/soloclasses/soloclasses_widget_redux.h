#pragma once

#include "apiservices/models/cards/latest_solo_class_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// The solo classes card's own store: the latest solo class rooms, in the backend's order.
struct SoloClassesWidgetAppState {
    std::vector<LatestSoloClassCardModel> latestSoloClassesData;

    bool operator==(const SoloClassesWidgetAppState&) const = default;
    QString toString() const;
};

namespace soloclasses {
struct UpdatLatestSoloClass {
    std::vector<LatestSoloClassCardModel> value;
};
} // namespace soloclasses

SoloClassesWidgetAppState soloClassWidgetReducer(const SoloClassesWidgetAppState& state,
                                                 const Action& action);

} // namespace ulvo

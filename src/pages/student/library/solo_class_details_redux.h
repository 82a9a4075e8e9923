#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "apiservices/models/soloclasses/soloclass_detail_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"

#include <QString>

#include <vector>

namespace ulvo {

// The solo class details page's own store.
struct SoloDetailAppState {
    // The card that opened the page; its id names the solo class to load.
    LectureCardModel selectedItem;
    // The class as last loaded; empty until then.
    Rec<SoloClassDetail> sololectureData;
    // The list the page was opened with (its strip).
    std::vector<LectureCardModel> allSoloLecture;
    QString query; // nothing sets it

    bool operator==(const SoloDetailAppState&) const = default;
    QString toString() const;
};

namespace solodetail {
struct UpdateSololectureData {
    SoloClassDetail value;
};
} // namespace solodetail

SoloDetailAppState soloDetailReducer(const SoloDetailAppState& state, const Action& action);

} // namespace ulvo

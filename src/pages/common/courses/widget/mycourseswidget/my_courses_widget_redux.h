#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"

#include <QString>

#include <vector>

namespace ulvo {

// The built-in course catalogue, in the order the course strip shows it. Ids repeat: pages
// route a course by its name.
const std::vector<ULVOCardModel>& myCoursesCatalogue();

// What the course strip shows: empty when the strip is made, the catalogue once it is set up.
struct MyCoursesWidgetAppState {
    std::vector<ULVOCardModel> myCoursesUlvoCardModels;

    bool operator==(const MyCoursesWidgetAppState&) const = default;
    QString toString() const;
};

} // namespace ulvo

#pragma once

#include <QString>

#include <vector>

namespace ulvo {

// One row of a fixed choice list: what a request carries, and what the user sees.
struct ChapterTopicModel {
    QString value;
    QString label;
};

// The question types of a live class.
const std::vector<ChapterTopicModel>& pollList();
// The institute's programme codes offered by the class-scheduling form (a build setting).
const std::vector<ChapterTopicModel>& classLevel();
// The class levels of the general subject.
const std::vector<ChapterTopicModel>& classLevelGeneral();

} // namespace ulvo

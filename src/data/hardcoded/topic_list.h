#pragma once

#include <QString>

#include <vector>

namespace ulvo {

// One row of a fixed choice list: what a request carries, and what the user sees.
struct ChapterTopicModel {
    QString value;
    QString label;
};

// The subjects of the live class form and the assignment dialog.
const std::vector<ChapterTopicModel>& subjectList();
// The subjects a solo class can be created for (no general subject).
const std::vector<ChapterTopicModel>& soloClassSubjectList();
// The physics chapters of the live class form.
const std::vector<ChapterTopicModel>& chapter();
// The 51 physics topics, ordered by label. Many labels end in a blank that belongs to the
// label: the forms look rows up by the exact label.
const std::vector<ChapterTopicModel>& topicList();
// The course types of the live class form.
const std::vector<ChapterTopicModel>& classType();
// The question types of a live class.
const std::vector<ChapterTopicModel>& pollList();
// The institute's programme codes offered by the class-scheduling form (a build setting).
const std::vector<ChapterTopicModel>& classLevel();
// The class levels of the general subject.
const std::vector<ChapterTopicModel>& classLevelGeneral();

// The first row whose label equals `label` exactly (case and blanks count); null when none
// does. The pointer stays valid as long as `rows` does.
const ChapterTopicModel* findByLabel(const std::vector<ChapterTopicModel>& rows,
                                     const QString& label);

// A chosen row as the uploads send it: {"value":"1","label":"PHYSICS"}, value first, both as
// JSON strings, no blanks between the tokens.
QString choiceJson(const QString& value, const QString& label);

} // namespace ulvo

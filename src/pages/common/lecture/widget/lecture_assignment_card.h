#pragma once

#include "pages/common/lecture/widget/lecture_assignment_card_model.h"

#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;

namespace ulvo {

class ElidedLabel;
class FileBoxComponent;

// The assignments of a lecture's topic: a box 200 logical pixels high per assignment (100 when
// there is none, with "No assignments for this topic."), a margin of 16 at the right, and in
// it a scrolling list of white cards with the description and the files (downloads for a
// teacher; files open in the centred viewer).
class LectureAssignmentCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeightPerAssignment = 200;
    static constexpr int kEmptyHeight = 100;

    explicit LectureAssignmentCard(const std::vector<LectureAssignmentCardModel>& assignments,
                                   QWidget* parent = nullptr);

    QLabel* emptyText() const { return m_empty; } // null unless there is no assignment
    QScrollArea* list() const { return m_list; }  // null when there is no assignment
    const std::vector<ElidedLabel*>& descriptions() const { return m_descriptions; }
    const std::vector<FileBoxComponent*>& fileBoxes() const { return m_files; }

private:
    QLabel* m_empty = nullptr;
    QScrollArea* m_list = nullptr;
    std::vector<ElidedLabel*> m_descriptions;
    std::vector<FileBoxComponent*> m_files;
};

} // namespace ulvo

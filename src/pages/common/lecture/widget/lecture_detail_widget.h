#pragma once

#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "pages/common/lecture/widget/lecture_assignment_card_model.h"

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QToolButton;

namespace ulvo {

class AgendaList;
class FileBoxComponent;
class LectureAssignmentCard;
class LectureLeaderboardCard;
class LectureRecordingCardWidget;
class ULVOHeading;

// A live lecture's panel: its topic and level, number, description, agenda and leaderboard (side
// by side in a wide window, one above the other otherwise), its recordings, its files and the
// assignments of its topic. A teacher also gets the downloads and the upload icon, whose dialog
// runs `onUpdate` after a successful upload. A view of one state: the page makes a new one for
// a new lecture or new assignments.
class LectureDetailWidget : public QWidget {
    Q_OBJECT
public:
    LectureDetailWidget(const AllLecturesData& lecture,
                        const std::vector<LectureAssignmentCardModel>& assignments,
                        std::function<void()> onUpdate, QWidget* parent);

    ULVOHeading* heading() const { return m_heading; }
    QLabel* lectureNumber() const { return m_number; }
    QLabel* description() const { return m_description; }
    AgendaList* agenda() const { return m_agenda; }
    LectureLeaderboardCard* leaderboard() const { return m_leaderboard; }
    LectureRecordingCardWidget* recordings() const { return m_recordings; }
    FileBoxComponent* files() const { return m_files; }
    QToolButton* uploadButton() const { return m_upload; } // null for a student
    LectureAssignmentCard* assignmentList() const { return m_assignments; }
    // True while the leaderboard stands beside the lecture's texts.
    bool isSideBySide() const;

private:
    void arrange();
    void openUpload();

    QString m_classId;
    std::function<void()> m_onUpdate;
    ULVOHeading* m_heading = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_description = nullptr;
    AgendaList* m_agenda = nullptr;
    QBoxLayout* m_lectureBlock = nullptr;
    LectureLeaderboardCard* m_leaderboard = nullptr;
    LectureRecordingCardWidget* m_recordings = nullptr;
    FileBoxComponent* m_files = nullptr;
    QToolButton* m_upload = nullptr;
    LectureAssignmentCard* m_assignments = nullptr;
};

} // namespace ulvo

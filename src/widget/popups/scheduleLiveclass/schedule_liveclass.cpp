#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"

namespace ulvo {

QWidget* ScheduleLiveClass::getScreen(
    std::int64_t classroomId, bool isEditScreen, QString selectedSubject, QString selectedDate,
    QString selectedStartTime, QString selectedEndTime, QString selectedChapter,
    QString selectedTopic, QString selectedClassLevel, QString selectedCourseType,
    QString lectureNo, QString agenda, QString description, bool isStudentMuted,
    std::vector<LiveClassRoomFile> previousFiles, std::function<void()> onDone)
{
    auto* form = new ScheduleLiveClass;
    form->setObjectName(QStringLiteral("ScheduleLiveClass"));
    form->setText(form->objectName());
    form->setMinimumSize(200, 100);
    form->m_classroomId = classroomId;
    form->m_isEditScreen = isEditScreen;
    form->m_texts = {selectedSubject, selectedDate,  selectedStartTime,  selectedEndTime,
                     selectedChapter, selectedTopic, selectedClassLevel, selectedCourseType,
                     lectureNo,       agenda,        description};
    form->m_isStudentMuted = isStudentMuted;
    form->m_previousFiles = std::move(previousFiles);
    form->m_onDone = std::move(onDone);
    return form;
}

} // namespace ulvo

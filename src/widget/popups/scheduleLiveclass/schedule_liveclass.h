#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace ulvo {

// Stands in for the live-class scheduling form until its own dialog lands: it shows its name
// and keeps the values it was opened with. The caller shows it as a dialog; `onDone` is what
// the form runs once the backend has accepted the class.
class ScheduleLiveClass : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen(std::int64_t classroomId, bool isEditScreen, QString selectedSubject,
                              QString selectedDate, QString selectedStartTime,
                              QString selectedEndTime, QString selectedChapter,
                              QString selectedTopic, QString selectedClassLevel,
                              QString selectedCourseType, QString lectureNo, QString agenda,
                              QString description, bool isStudentMuted,
                              std::vector<LiveClassRoomFile> previousFiles,
                              std::function<void()> onDone);

    std::int64_t classroomId() const { return m_classroomId; }
    bool isEditScreen() const { return m_isEditScreen; }
    // The eleven texts, in the order getScreen takes them.
    const QStringList& texts() const { return m_texts; }
    bool isStudentMuted() const { return m_isStudentMuted; }
    const std::vector<LiveClassRoomFile>& previousFiles() const { return m_previousFiles; }
    const std::function<void()>& onDone() const { return m_onDone; }

private:
    ScheduleLiveClass() = default;

    std::int64_t m_classroomId = 0;
    bool m_isEditScreen = false;
    QStringList m_texts;
    bool m_isStudentMuted = false;
    std::vector<LiveClassRoomFile> m_previousFiles;
    std::function<void()> m_onDone;
};

} // namespace ulvo

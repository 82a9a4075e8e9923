#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"

#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace ulvo {

// Stands in for the assignment form until its own dialog lands: it shows its name and keeps
// what it was opened with.
class AddAssignment : public QLabel {
    Q_OBJECT
public:
    // The form for a new assignment (id 0, not editing) or for editing one; `onUpdated` runs
    // after a successful edit, `onCreated` after a successful creation.
    static QWidget* getScreen(std::int64_t assignmentId, bool isEditScreen, QString selectedSubject,
                              QString selectedTopic, QString description,
                              std::vector<LiveClassRoomFile> previousFiles,
                              std::function<void()> onUpdated, std::function<void()> onCreated);

    std::int64_t assignmentId() const { return m_assignmentId; }
    bool isEditScreen() const { return m_isEditScreen; }
    const QString& selectedSubject() const { return m_selectedSubject; }
    const QString& selectedTopic() const { return m_selectedTopic; }
    const QString& description() const { return m_description; }
    const std::vector<LiveClassRoomFile>& previousFiles() const { return m_previousFiles; }
    const std::function<void()>& onUpdated() const { return m_onUpdated; }
    const std::function<void()>& onCreated() const { return m_onCreated; }

private:
    AddAssignment() = default;

    std::int64_t m_assignmentId = 0;
    bool m_isEditScreen = false;
    QString m_selectedSubject;
    QString m_selectedTopic;
    QString m_description;
    std::vector<LiveClassRoomFile> m_previousFiles;
    std::function<void()> m_onUpdated;
    std::function<void()> m_onCreated;
};

} // namespace ulvo

#pragma once

#include <QLabel>

#include <cstdint>
#include <functional>

namespace ulvo {

// Stands in for the delete confirmation of an assignment until its own dialog lands: it shows
// its name and keeps what it was opened with.
class DeleteAssignemnt : public QLabel {
    Q_OBJECT
public:
    // The confirmation for the assignment; `onDone` runs after a successful delete.
    static QWidget* getScreen(std::int64_t assignmentId, std::function<void()> onDone);

    std::int64_t assignmentId() const { return m_assignmentId; }
    const std::function<void()>& onDone() const { return m_onDone; }

private:
    DeleteAssignemnt() = default;

    std::int64_t m_assignmentId = 0;
    std::function<void()> m_onDone;
};

} // namespace ulvo

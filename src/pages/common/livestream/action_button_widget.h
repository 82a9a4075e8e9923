#pragma once

#include "socket/models/poll_data_model.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QToolButton;

namespace ulvo {

// The class controls under the live video: for a teacher the "Polls" icon (the question
// composer), "End" and the full-screen switch; for a student "Leave" and the full-screen switch.
class ActionButtonWidget : public QWidget {
    Q_OBJECT
public:
    ActionButtonWidget(bool isTeacher, bool fullScreen, std::function<void()> changeFullScreen,
                       QWidget* parent = nullptr);

    // The composer's finished question goes to the server, whose answer starts the poll;
    // `sent` learns whether it was taken (a question not taken is said so in a toast).
    void generatePoll(const PollDataModel& pollData, std::function<void(bool)> sent = {});
    // Opens the question composer over the class (teacher).
    void openQuestionComposer();
    // Opens the leave or end confirmation over the class.
    void openLeaveOrEnd();
    // The switch offers the way out of full screen while it is on, the way in otherwise.
    void setFullScreen(bool fullScreen);

    bool isTeacher() const { return m_isTeacher; }
    QToolButton* pollButton() const { return m_poll; } // null for a student
    QPushButton* leaveOrEndButton() const { return m_leaveOrEnd; }
    QToolButton* fullScreenButton() const { return m_fullScreenButton; }

private:
    bool m_isTeacher;
    std::function<void()> m_changeFullScreen;
    QToolButton* m_poll = nullptr;
    QPushButton* m_leaveOrEnd;
    QToolButton* m_fullScreenButton;
};

} // namespace ulvo

/*
 * Runs the bar of class controls. A finished poll question reaches sendPoll from generatePoll or
 * from the composer's callback; sendPoll checks the store and the connection, passes the question
 * to the socket code and reports the outcome, with a toast when the question was not taken.
 * Leaving or ending goes through a confirmation popup. The full-screen switch only calls the
 * function given to the constructor, and its look changes when setFullScreen is called.
 */
#include "pages/common/livestream/action_button_widget.h"

#include "base/ui/base.h"
#include "pages/common/livestream/leave_or_end_class_popup.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "socket/mainsocket.h"
#include "utils/ui/toaster.h"
#include "widget/popups/questionGenerate/question_generate.h"
#include "widget/popups/ui/class_dialog.h"
#include "widget/style/shared_icon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace ulvo {

namespace {

// The button has no caption, so the tip also serves as its name for assistive technology.
QToolButton* barIcon(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(style::sharedIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return button;
}

} // namespace

ActionButtonWidget::ActionButtonWidget(bool isTeacher, bool fullScreen,
                                       std::function<void()> changeFullScreen, QWidget* parent)
    : QWidget(parent)
    , m_isTeacher(isTeacher)
    , m_changeFullScreen(std::move(changeFullScreen))
{
    setObjectName(QStringLiteral("ActionButtonWidget"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    if (isTeacher) {
        m_poll = barIcon(QStringLiteral(":/icons/poll.svg"), QStringLiteral("Polls"), this);
        row->addWidget(m_poll);
        row->addSpacing(20);
        connect(m_poll, &QToolButton::clicked, this, &ActionButtonWidget::openQuestionComposer);
    }

    m_leaveOrEnd =
        new QPushButton(isTeacher ? QStringLiteral("End") : QStringLiteral("Leave"), this);
    m_leaveOrEnd->setObjectName(QStringLiteral("LeaveOrEndButton"));
    m_leaveOrEnd->setFixedSize(100, 34);
    m_leaveOrEnd->setCursor(Qt::PointingHandCursor);
    m_leaveOrEnd->setStyleSheet(
        QStringLiteral("QPushButton { background: #F63F4A; color: white; border: none; "
                       "border-radius: 17px; font-size: 14px; }"
                       "QPushButton:pressed { background: #d63640; }"));
    row->addWidget(m_leaveOrEnd);
    connect(m_leaveOrEnd, &QPushButton::clicked, this, &ActionButtonWidget::openLeaveOrEnd);

    row->addStretch(1);
    // Created blank because setFullScreen fills in the icon and tip. It has to exist before that
    // call, which uses the pointer without a check.
    m_fullScreenButton = barIcon(QString(), QString(), this);
    setFullScreen(fullScreen);
    row->addWidget(m_fullScreenButton);
    // The click leaves the icon alone: it changes only when setFullScreen is called with the new
    // state.
    connect(m_fullScreenButton, &QToolButton::clicked, this, [this] {
        if (m_changeFullScreen)
            m_changeFullScreen();
    });
}

void ActionButtonWidget::setFullScreen(bool fullScreen)
{
    const QString tip =
        fullScreen ? QStringLiteral("Exit FullScreen") : QStringLiteral("FullScreen");
    m_fullScreenButton->setIcon(QIcon(fullScreen ? QStringLiteral(":/icons/fullscreen_exit.svg")
                                                 : QStringLiteral(":/icons/fullscreen.svg")));
    m_fullScreenButton->setToolTip(tip);
    m_fullScreenButton->setAccessibleName(tip);
}

namespace {

// The composer's question to the server; its answer may come after the bar is gone.
void sendPoll(const std::shared_ptr<AppStore>& store, const PollDataModel& poll,
              const std::function<void(bool)>& sent, QPointer<QWidget> context)
{
    // Lets the paths below report without each checking for an empty function, which would throw
    // when called.
    const auto tell = [sent](bool taken) {
        if (sent)
            sent(taken);
    };
    // Without a store the connection is not even checked. Either way the caller still hears false,
    // so a question that was never sent gets an outcome too.
    if (!store || refuseWhileConnectionLost(context ? context.data() : navigatorKey())) {
        tell(false);
        return;
    }
    // The callback holds copies, since it may run after this function has returned. The QPointer
    // turns null if its widget is destroyed, and the toast then goes to navigatorKey().
    sendQuestionHandler(store, poll, [tell, context](bool taken) {
        if (!taken)
            showToast(context ? context.data() : navigatorKey(), kPollNotAnswered,
                      ToastKind::Error);
        tell(taken);
    });
}

} // namespace

void ActionButtonWidget::generatePoll(const PollDataModel& pollData, std::function<void(bool)> sent)
{
    // The bar itself is the toast's context here, while the composer below uses the window.
    sendPoll(findStore<AppState>(this), pollData, sent, this);
}

void ActionButtonWidget::openQuestionComposer()
{
    // Held weakly so that an open composer does not keep the store alive. If the store is gone by
    // the time a question is finished, lock gives null and sendPoll reports false.
    const std::weak_ptr<AppStore> store = findStore<AppState>(this);
    // The window can outlast the bar, so a toast still has its place if the bar goes while the
    // composer is open.
    QPointer<QWidget> toastAt(window());
    showClassDialog(this,
                    QuestionGenerate::getScreen(
                        [store, toastAt](const PollDataModel& poll, const QuestionSent& sent) {
                            sendPoll(store.lock(), poll, sent, toastAt);
                        }),
                    DialogOptions{.dismissible = true});
}

void ActionButtonWidget::openLeaveOrEnd()
{
    // The flag is the one that labelled the button "End" or "Leave", so the popup is opened for
    // the same role.
    LeaveOrEndClassPopup::open(this, m_isTeacher);
}

} // namespace ulvo

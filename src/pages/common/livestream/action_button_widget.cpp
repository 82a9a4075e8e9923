#include "pages/common/livestream/action_button_widget.h"

#include "base/ui/base.h"
#include "pages/common/livestream/leave_or_end_class_popup.h"
#include "socket/mainsocket.h"
#include "widget/popups/questionGenerate/question_generate.h"
#include "widget/popups/ui/class_dialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace ulvo {

namespace {

QToolButton* barIcon(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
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
    m_fullScreenButton = barIcon(QString(), QString(), this);
    setFullScreen(fullScreen);
    row->addWidget(m_fullScreenButton);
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

void ActionButtonWidget::generatePoll(const PollDataModel& pollData)
{
    if (auto store = findStore<AppState>(this))
        sendQuestionHandler(store, pollData);
}

void ActionButtonWidget::openQuestionComposer()
{
    QPointer<ActionButtonWidget> self(this);
    showClassDialog(this, QuestionGenerate::getScreen([self](const PollDataModel& poll) {
                        if (self)
                            self->generatePoll(poll);
                    }),
                    DialogOptions{.dismissible = true});
}

void ActionButtonWidget::openLeaveOrEnd()
{
    LeaveOrEndClassPopup::open(this, m_isTeacher);
}

} // namespace ulvo

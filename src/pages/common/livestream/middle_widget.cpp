/*
 * Keeps one child in the tab and swaps it as the store's poll data changes. The selector in
 * attach() reduces the state to a single bool, and render() rebuilds the child only when that bool
 * differs from what is on screen, so other changes to a running poll do not restart the view.
 */
#include "pages/common/livestream/middle_widget.h"

#include "pages/common/livestream/live_leaderboard.h"
#include "pages/common/livestream/poll_timer.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

MiddleWidget::MiddleWidget(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("MiddleWidget"));
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void MiddleWidget::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this,
        [](const AppState& s) {
            const PollDataPtr& poll = s.chatWidgetAppState.pollData;
            return poll && !poll->correctAnswers.isEmpty();
        },
        [this](bool running) { render(running); });
}

void MiddleWidget::render(bool pollRunning)
{
    // The null check lets the first call through: m_showsTimer starts as false, so a first value
    // of false would otherwise count as already shown.
    if (m_content && pollRunning == m_showsTimer)
        return;
    delete m_content;
    m_showsTimer = pollRunning;
    if (pollRunning) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("PollTimerScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(new PollTimer);
        m_content = scroll;
    } else {
        m_content = new LiveLeaderboard(this);
    }
    m_layout->addWidget(m_content);
}

} // namespace ulvo

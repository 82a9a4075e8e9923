#include "pages/common/livestream/poll_view_widget.h"

#include "pages/common/livestream/live_question_answer.h"

#include <QApplication>
#include <QVBoxLayout>

#include <utility>

namespace ulvo {

PollViewWidget::PollViewWidget(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("PollViewWidget"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PollViewWidget::attach(const std::shared_ptr<AppStore>& store)
{
    // Records compare by identity: every new question or extension from the server counts.
    connectStore(
        store, this,
        [](const AppState& s) {
            return selectedParts(s.chatWidgetAppState.questionFromServer,
                                 s.chatWidgetAppState.increasePollTimeModel);
        },
        [this](const std::tuple<PollDataPtr, IncreasePollTimePtr>& selected) {
            render(std::get<0>(selected), std::get<1>(selected));
        });
}

void PollViewWidget::render(const PollDataPtr& question, const IncreasePollTimePtr& extension)
{
    if (!question || question->correctAnswers.isEmpty()) {
        removeCard();
        return;
    }
    // Another question gets a fresh card; the same one again keeps it.
    if (m_card) {
        const PollDataPtr& shown = m_card->question();
        const bool same = shown == question || (!shown->questionId.isEmpty() &&
                                                shown->questionId == question->questionId);
        if (!same)
            removeCard();
    }
    if (!m_card) {
        m_card = new LiveQuestionAnswer(question, extension, this);
        m_layout->addWidget(m_card);
        m_card->show();
        return;
    }
    m_card->setExtension(extension);
}

void PollViewWidget::removeCard()
{
    if (!m_card)
        return;
    // The card may be the one whose countdown led here: it goes once that has returned.
    LiveQuestionAnswer* card = m_card;
    m_card = nullptr;
    // The focus on the card stays here, over the video, rather than going on down the page.
    if (const QWidget* focused = QApplication::focusWidget();
        focused && (focused == card || card->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
    m_layout->removeWidget(card);
    card->hide();
    card->deleteLater();
}

} // namespace ulvo

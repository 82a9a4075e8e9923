#pragma once

#include "platform/timer_source.h"
#include "socket/redux/chat_widget_redux.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class QStackedLayout;

namespace ulvo {

class QuestionOption;
class ULVOHeading;

// A student's answer card for one question from the server: it counts the answering time down
// from its first frame to a deadline on the monotonic clock, takes one answer and sends it,
// shows the correct answers for the last 5 seconds and then takes the question out of the root
// store. A box of 300 by 300, smaller where the video leaves less room.
class LiveQuestionAnswer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRevealSeconds = 5;
    static constexpr int kSide = 300;
    static constexpr int kMinimumSide = 200;

    // The card's own state.
    struct State {
        std::int64_t remaining = 0; // the answering time + 5 once the first frame is up
        bool running = false;       // the rounds run, one at each turn of a second
        bool submitted = false;
        bool reveal = false; // the correct answers show
        QStringList labels;  // of the option control
        QStringList answers; // the student's current choice
    };

    // `extension` is the latest extension when the card appears; it is never applied.
    LiveQuestionAnswer(PollDataPtr question, IncreasePollTimePtr extension,
                       QWidget* parent = nullptr);

    const PollDataPtr& question() const { return m_question; }
    const State& state() const { return m_state; }

    // A newer extension record from the chat slice: applied once, if it is for this question.
    void setExtension(const IncreasePollTimePtr& extension);

    // The labels of the option control, from the question's type and number of options.
    void updateDropdownItems();
    // Starts the rounds unless they run.
    void startTimer();
    // Moves the deadline so that `seconds` remain.
    void updateTimer(std::int64_t seconds);
    void updateCorrectAnswerArray(const QStringList& list);
    // "Submit": sends the chosen answers once; nothing while none is chosen.
    void sendAnswer();

    // What the card shows.
    QString headingText() const;
    QString timeText() const;
    // The correct answers while they show, "Answer will display after poll ends." once sent.
    QString messageText() const;
    QuestionOption* optionControl() const { return m_options; }
    QPushButton* submitButton() const { return m_submit; }
    QLabel* timeLabel() const;
    ULVOHeading* heading() const;

    QSize sizeHint() const override;
    // Its size does not follow its texts' lines: the card keeps its place when "Submit" gives
    // way to a line of text and in the reveal.
    bool hasHeightForWidth() const override { return false; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onFirstFrame();
    void scheduleRound();
    void round();
    void render();

    PollDataPtr m_question;
    IncreasePollTimePtr m_extension;
    State m_state;
    bool m_started = false;         // the first frame is up
    DeadlineCountdown m_countdown;  // from the first frame to the question's removal
    bool m_firstFrameAsked = false; // the zero-delay call is pending or done
    std::unique_ptr<TimerSource::Handle> m_firstFrame;
    std::unique_ptr<TimerSource::Handle> m_tick;

    QStackedLayout* m_phases = nullptr;
    ULVOHeading* m_answerHeading = nullptr;
    QLabel* m_answerTime = nullptr;
    QuestionOption* m_options = nullptr;
    QPushButton* m_submit = nullptr;
    QWidget* m_answerInput = nullptr;
    QLabel* m_submittedText = nullptr;
    QLabel* m_revealTime = nullptr;
    ULVOHeading* m_revealHeading = nullptr;
    QLabel* m_revealAnswers = nullptr;
};

} // namespace ulvo

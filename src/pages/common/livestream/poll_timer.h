#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ulvo {

// One detail of the running poll: a bold label over its value, 50 logical pixels high.
class PollDetailItem : public QWidget {
    Q_OBJECT
public:
    PollDetailItem(const QString& label, const QString& value, QWidget* parent = nullptr);

    QString label() const;
    QString value() const;

private:
    QLabel* m_label;
    QLabel* m_value;
};

// The teacher's running poll: its countdown, its details and "Add 10 seconds", which extends
// the countdown here and, through the server, on every student's card. "No data" while no
// poll runs. It only shows the countdown of the root store's poll timer.
class PollTimer : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit PollTimer(QWidget* parent = nullptr);

    bool showsPoll() const { return m_timerText != nullptr; }
    // The countdown as shown, empty while no poll runs.
    QString timerText() const;
    // The detail with that label, null when none shows.
    PollDetailItem* detail(const QString& label) const;
    QPushButton* addTimeButton() const { return m_addTime; }
    // "No data", or "Poll/Q&A" over the running poll.
    QString headText() const;

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const PollDataPtr& poll);
    QWidget* _buildTimerDisplay();
    QWidget* _buildPollDetails(const PollDataModel& question);
    QWidget* _buildAddTimeButton(const QString& questionId);

    std::weak_ptr<AppStore> m_store;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    QPointer<QLabel> m_head;
    QPointer<QLabel> m_timerText;
    QPointer<QPushButton> m_addTime;
};

} // namespace ulvo

#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace ulvo {

// A light track across its width with a dark fill from the left for a percentage. The fill
// takes the value within 0 to 100, so a bad value neither overflows the track nor goes negative.
class PollResultBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTrackHeight = 10;
    static constexpr int kFillHeight = 8;

    explicit PollResultBar(std::int64_t percent, QWidget* parent = nullptr);

    std::int64_t percent() const { return m_percent; }
    // The fill's width at the bar's current width.
    int fillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t m_percent;
};

// One option of the last poll: its label and percentage over the bar.
class PollResultRow : public QWidget {
    Q_OBJECT
public:
    PollResultRow(const QString& option, std::int64_t percent, QWidget* parent = nullptr);

    QString option() const;
    QString percentText() const;
    PollResultBar* bar() const { return m_bar; }

private:
    QLabel* m_option;
    QLabel* m_percent;
    PollResultBar* m_bar;
};

// The "Poll Results" tab: the share of answers of each option of the last poll, as the server
// reports it in the root store, or "No Data".
class LivePollResult : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit LivePollResult(QWidget* parent = nullptr);

    std::vector<PollResultRow*> rows() const;
    QLabel* emptyLabel() const { return m_empty; }
    QScrollArea* list() const { return m_scroll; }

private:
    void attach(const std::shared_ptr<AppStore>& store) override;
    void render(const std::vector<LeaderBoardAnswerPtr>& results);

    QStackedLayout* m_stack;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QVBoxLayout* m_rowsLayout;
    std::vector<PollResultRow*> m_rows;
};

} // namespace ulvo

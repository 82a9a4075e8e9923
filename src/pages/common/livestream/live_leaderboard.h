#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace ulvo {

class ElidedLabel;

// One participant on the leaderboard: rank picture and name, correct answers, combined
// response time.
class LeaderboardRow : public QWidget {
    Q_OBJECT
public:
    LeaderboardRow(int rank, const LeaderboardModel& entry, QWidget* parent = nullptr);

    QLabel* rankPicture() const { return m_rank; }
    QLabel* correctLabel() const { return m_correct; }
    QLabel* timeLabel() const { return m_time; }
    QString name() const;
    QString correctAnswers() const;
    QString responseTime() const;

private:
    QLabel* m_rank;
    ElidedLabel* m_name;
    QLabel* m_correct;
    QLabel* m_time;
};

// The class leaderboard, in the order the server ranked it in the root store; only the heading
// while it is empty.
class LiveLeaderboard : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit LiveLeaderboard(QWidget* parent = nullptr);

    // The picture of a rank counted from 1; ranks past ten share the tenth.
    static QString rankImage(int rank);

    std::vector<LeaderboardRow*> rows() const { return m_rows; }
    QScrollArea* list() const { return m_scroll; }

private:
    void attach(const std::shared_ptr<AppStore>& store) override;
    void render(const std::vector<LeaderboardPtr>& board);

    QScrollArea* m_scroll;
    QVBoxLayout* m_rowsLayout;
    std::vector<LeaderboardRow*> m_rows;
};

} // namespace ulvo

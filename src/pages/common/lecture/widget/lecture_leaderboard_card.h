#pragma once

#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QScrollArea;

namespace ulvo {

// A finished class's leaderboard: a box 400 logical pixels high with a margin of 16 at the
// right, one row per entry in the record's order ("1. name", "4 / 10", "12 sec"), or "No
// Leaderboard for this topic." when there are none.
class LectureLeaderboardCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 400;

    LectureLeaderboardCard(const std::vector<LeaderBoards>& rows, std::int64_t questionCount,
                           QWidget* parent = nullptr);

    // The three texts of each row, in order.
    const std::vector<QStringList>& rowTexts() const { return m_rows; }
    QLabel* emptyText() const { return m_empty; } // null unless there are no rows
    QScrollArea* list() const { return m_list; }  // null when there are no rows

private:
    std::vector<QStringList> m_rows;
    QLabel* m_empty = nullptr;
    QScrollArea* m_list = nullptr;
};

} // namespace ulvo

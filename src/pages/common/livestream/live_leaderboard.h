#pragma once

#include <QWidget>

namespace ulvo {

// Stands in for the class leaderboard until its own panel lands: it shows its name. It finds the
// root store itself.
class LiveLeaderboard : public QWidget {
    Q_OBJECT
public:
    explicit LiveLeaderboard(QWidget* parent = nullptr);
};

} // namespace ulvo

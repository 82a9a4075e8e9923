#pragma once

#include <QWidget>

namespace ulvo {

// Stands in for the poll results panel of the class until its own panel lands: it shows its name.
// It finds the root store itself.
class LivePollResult : public QWidget {
    Q_OBJECT
public:
    explicit LivePollResult(QWidget* parent = nullptr);
};

} // namespace ulvo

#include "pages/common/livestream/live_leaderboard.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

LiveLeaderboard::LiveLeaderboard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveLeaderboard"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(objectName(), this), 0, Qt::AlignCenter);
}

} // namespace ulvo

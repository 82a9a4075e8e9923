#include "pages/common/livestream/live_poll_result.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

LivePollResult::LivePollResult(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LivePollResult"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(objectName(), this), 0, Qt::AlignCenter);
}

} // namespace ulvo

#include "pages/common/livestream/live_question.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

LiveQuestion::LiveQuestion(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveQuestion"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(objectName(), this), 0, Qt::AlignCenter);
}

} // namespace ulvo

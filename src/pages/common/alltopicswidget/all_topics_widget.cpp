#include "pages/common/alltopicswidget/all_topics_widget.h"

#include "widget/heading/ulvo_heading.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

AllTopicWidget::AllTopicWidget(QString title, OnPressed onPressed)
    : m_title(std::move(title))
    , m_onPressed(std::move(onPressed))
{
    setObjectName(QStringLiteral("AllTopicWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new ULVOHeading(m_title, this));
    if (m_title.contains(u"Mathematics") || m_title.contains(u"Chemistry")) {
        auto* soon = new QLabel(QStringLiteral("Coming Soon"), this);
        soon->setTextFormat(Qt::PlainText);
        soon->setStyleSheet(QStringLiteral("font-size: 20px;"));
        column->addWidget(soon, 0, Qt::AlignHCenter);
    }
}

QWidget* AllTopicWidget::getScreen(QString title, OnPressed onPressed)
{
    return new AllTopicWidget(std::move(title), std::move(onPressed));
}

} // namespace ulvo

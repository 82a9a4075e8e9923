#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"

#include "widget/heading/ulvo_heading.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

TopicOrLectureWidget::TopicOrLectureWidget(QString title, std::vector<LectureCardModel> lectures,
                                           std::vector<ULVOCardModel> topics, QWidget* parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_lectures(std::move(lectures))
    , m_topics(std::move(topics))
{
    setObjectName(QStringLiteral("TopicOrLectureWidget"));
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                               style::kPanelMargin);
    column->setSpacing(16);
    column->addWidget(new ULVOHeading(m_title, this));
    auto plain = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    if (m_lectures.empty())
        column->addWidget(plain(QStringLiteral("No items")), 0, Qt::AlignHCenter);
    for (const LectureCardModel& lecture : m_lectures)
        column->addWidget(plain(lecture.name));
}

} // namespace ulvo

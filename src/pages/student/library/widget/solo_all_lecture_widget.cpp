#include "pages/student/library/widget/solo_all_lecture_widget.h"

#include "app/main_scaffold.h"
#include "app/navigator.h"
#include "pages/student/library/solo_class_details_screen.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

SoloAlllectureWidget::SoloAlllectureWidget(std::vector<LectureCardModel> lectures,
                                           const QString& topicName, bool fromLibrary,
                                           QWidget* parent)
    : QFrame(parent)
    , m_lectures(std::move(lectures))
    , m_heading(new ULVOHeading(QStringLiteral("Solo Recording (") +
                                    (fromLibrary ? topicName : QStringLiteral("all")) + u')',
                                this))
{
    setObjectName(QStringLiteral("SoloAlllectureWidget"));
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    const int m = style::kPanelMargin;
    column->setContentsMargins(m, m, m, m);
    column->setSpacing(0);
    column->addWidget(m_heading);
    column->addSpacing(16);

    auto* box = new QWidget(this);
    box->setFixedHeight(kBoxHeight);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(box);

    if (m_lectures.empty()) {
        m_empty = new QLabel(QStringLiteral("No items"), box);
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setAlignment(Qt::AlignCenter);
        boxLayout->addWidget(m_empty);
        return;
    }
    m_list = new QScrollArea(box);
    m_list->setObjectName(QStringLiteral("soloLectureStrip"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("soloLectureCards"));
    m_list->setStyleSheet(QStringLiteral("#soloLectureStrip, #soloLectureStrip > QWidget, "
                                         "#soloLectureCards { background: transparent; }"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (const LectureCardModel& lecture : m_lectures)
        row->addWidget(new ULVOLectureCard(
            this, lecture, [this](QWidget*, const LectureCardModel& card) { open(card); }, strip));
    row->addStretch(1);
    m_list->setWidget(strip);
    boxLayout->addWidget(m_list);
}

QList<ULVOLectureCard*> SoloAlllectureWidget::cards() const
{
    return m_list ? m_list->widget()->findChildren<ULVOLectureCard*>() : QList<ULVOLectureCard*>{};
}

void SoloAlllectureWidget::open(const LectureCardModel& card)
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    nav->push(new MainScaffold(SoloClassDetailsScreen::getScreen(card, true, m_lectures)),
              Transition::Standard);
}

} // namespace ulvo

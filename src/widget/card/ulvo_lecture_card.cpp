#include "widget/card/ulvo_lecture_card.h"

#include "widget/card/card_column.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ulvo {

ULVOLectureCard::ULVOLectureCard(QWidget* context, const LectureCardModel& card, OnTap onTap,
                                 QWidget* parent)
    : QFrame(parent)
    , m_context(context)
    , m_width(this, context)
    , m_card(card)
    , m_onTap(std::move(onTap))
    , m_name(new ElidedLabel(card.name, 16, style::kDarkGrey, 1, this))
    , m_date(new ElidedLabel(card.scheduledDate, 12, style::kOutlineGrey, 1, this))
    , m_topic(new ElidedLabel(card.topicName, 12, style::kOutlineGrey, 1, this))
    , m_level(new ElidedLabel(card.classLevel, 12, style::kOutlineGrey, 1, this))
    , m_description(new ElidedLabel(card.description, 11, style::kOutlineGrey, 3, this))
    , m_viewDetails(new QPushButton(QStringLiteral("View Details"), this))
{
    setObjectName(QStringLiteral("ULVOLectureCard"));
    QVBoxLayout* column = beginCardColumn(this);
    // The date keeps its whole width; the name takes what is left and is cut. (An elided
    // label gives up its width to any neighbour that stretches.)
    m_date->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(m_name, 1);
    top->addWidget(m_date, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(top);
    column->addWidget(m_topic);
    column->addWidget(m_level);
    column->addSpacing(16);
    column->addWidget(
        new ElidedLabel(QStringLiteral("Description"), 12, style::kDarkGrey, 1, this));
    endCardColumn(this, column, m_description, m_viewDetails,
                  [this] { tapCard(this, m_context.data(), m_onTap, m_card); });
    m_width.watch();
}

QSize ULVOLectureCard::sizeHint() const
{
    return {m_width.hint(), kHeight};
}

QSize ULVOLectureCard::minimumSizeHint() const
{
    // The window decides the width; a lower place clips the content.
    return {sizeHint().width(), 0};
}

} // namespace ulvo

#include "widget/card/ulvo_lecture_card.h"

#include "widget/card/ulvo_card.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace ulvo {

ULVOLectureCard::ULVOLectureCard(QWidget* context, const LectureCardModel& card, OnTap onTap,
                                 QWidget* parent)
    : QFrame(parent)
    , m_context(context)
    , m_card(card)
    , m_onTap(std::move(onTap))
    , m_name(new ElidedLabel(card.name, 16, style::kDarkGrey, 1, this))
    , m_viewDetails(new QPushButton(QStringLiteral("View Details"), this))
{
    setObjectName(QStringLiteral("ULVOLectureCard"));
    setProperty("ulvoRole", "card");
    style::applySharedStyle(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(m_name);
    column->addStretch(1);
    m_viewDetails->setProperty("ulvoRole", "textButton");
    m_viewDetails->setFlat(true);
    column->addWidget(m_viewDetails, 0, Qt::AlignHCenter);
    connect(m_viewDetails, &QPushButton::clicked, this, [this] {
        // Copies: the callback may navigate away and delete this card while it runs.
        const OnTap onTap = m_onTap;
        const LectureCardModel card = m_card;
        if (onTap)
            onTap(m_context ? m_context.data() : this, card);
    });
    new WindowWidthWatcher(this, [this] { updateGeometry(); });
}

QSize ULVOLectureCard::sizeHint() const
{
    const QWidget* reference = window() == this && m_context ? m_context.data() : this;
    return {static_cast<int>(std::floor(ULVOCard::widthFor(reference))), 230};
}

QSize ULVOLectureCard::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace ulvo

#include "widget/card/rating_feedback_card.h"

#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// Font and colour through the widget's own font and palette: lists of these stay cheap.
void setLook(QLabel* label, int pixels, const QColor& colour)
{
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

RatingFeedbackCard::RatingFeedbackCard(const QString& feedback, const QString& raterName,
                                       QWidget* parent)
    : QWidget(parent)
    , m_rater(new QLabel(raterName, this))
    , m_feedback(new QLabel(feedback, this))
{
    setObjectName(QStringLiteral("RatingFeedbackCard"));
    // The icon is a picture only: pressing it does nothing.
    auto* icon = new QToolButton(this);
    icon->setObjectName(QStringLiteral("raterIcon"));
    icon->setIcon(QIcon(QStringLiteral(":/icons/account_circle_blue.svg")));
    icon->setIconSize(QSize(24, 24));
    icon->setAutoRaise(true);
    icon->setFocusPolicy(Qt::NoFocus);

    // Names and comments come from students: plain text.
    m_rater->setTextFormat(Qt::PlainText);
    setLook(m_rater, 16, style::kInk);
    m_feedback->setTextFormat(Qt::PlainText);
    m_feedback->setWordWrap(true);
    setLook(m_feedback, 11, style::kInkMuted);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(10);
    header->addWidget(icon);
    header->addWidget(m_rater, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(header);
    column->addWidget(m_feedback);
}

} // namespace ulvo

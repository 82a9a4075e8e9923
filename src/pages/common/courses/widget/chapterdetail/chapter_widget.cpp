#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"

#include "widget/heading/ulvo_heading.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

ChapterWidget::ChapterWidget(QString title, std::vector<ULVOCardModel> cards,
                             ULVOCard::OnTap onPressed, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChapterWidget"));
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                               style::kPanelMargin);
    column->setSpacing(16);
    m_heading = new ULVOHeading(title, this);
    column->addWidget(m_heading);

    auto* box = new QWidget(this);
    box->setFixedHeight(kStripHeight);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    if (cards.empty()) {
        m_empty = new QLabel(QStringLiteral("No items"), box);
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setAlignment(Qt::AlignCenter);
        boxLayout->addWidget(m_empty);
    } else {
        m_strip = new QScrollArea(box);
        m_strip->setObjectName(QStringLiteral("ChapterStrip"));
        m_strip->setFrameShape(QFrame::NoFrame);
        m_strip->setWidgetResizable(true);
        m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_strip->viewport()->setAutoFillBackground(false);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("ChapterStripRow"));
        row->setStyleSheet(QStringLiteral("#ChapterStripRow { background: transparent; }"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(kCardGap);
        for (const ULVOCardModel& card : cards) {
            auto* view = new ULVOCard(this, card, onPressed, row);
            line->addWidget(view);
            m_cards.push_back(view);
        }
        line->addStretch(1);
        m_strip->setWidget(row);
        boxLayout->addWidget(m_strip);
    }
    column->addWidget(box);
}

} // namespace ulvo

/*
 * Keeps one arrangement of panels inside a vertical scroll and swaps it when the page crosses its
 * subclass's width limit. Show and resize events both lead to arrange, which sets the margins,
 * asks the subclass whether to go wide and has it build the panels. The free functions below
 * assemble the columns and rows that subclasses return.
 */
#include "pages/home/home_layout_page.h"

#include "utils/ui/extensions.h"
#include "widget/style/flex_row.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

HomeLayoutPage::HomeLayoutPage(QWidget* parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    // The body gets its layout before setWidget, as QScrollArea requires; the scroll area then
    // owns it.
    auto* body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setSpacing(0);
    m_body->addStretch(1); // keeps the arrangement at the top
    m_scroll->setWidget(body);
}

void HomeLayoutPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    arrange();
}

// Resizes before the first show build nothing; showEvent does that once the page appears.
void HomeLayoutPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        arrange();
}

void HomeLayoutPage::arrange()
{
    // Margins are updated even when the arrangement stays.
    const int margin = isWebOrLandScape(this) ? kWideMargin : 0;
    m_body->setContentsMargins(margin, margin, margin, margin);
    const bool wide = wantsWideArrangement(width() - 2 * margin);
    // The null test makes the first call build even a narrow arrangement, which equals m_wide's
    // initial false.
    if (m_arrangement && wide == m_wide)
        return;
    m_wide = wide;
    delete m_arrangement;
    m_arrangement = buildArrangement(wide);
    m_body->insertWidget(0, m_arrangement);
}

QWidget* panelColumn(const QList<QWidget*>& panels, int spacing)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* panel : panels)
        layout->addWidget(panel);
    return column;
}

QWidget* sharesRow(QWidget* left, int leftFlex, int gap, QWidget* right, int rightFlex)
{
    auto* row = new QWidget;
    auto* layout = new FlexRow(row);
    layout->addWidget(left, leftFlex);
    layout->addGap(gap);
    layout->addWidget(right, rightFlex);
    return row;
}

} // namespace ulvo

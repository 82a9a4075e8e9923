/*
 * Shows a heading and a search box side by side or stacked, as isWebOrLandScape() decides. The two
 * widgets are made once; arrange() rebuilds only the layout around them, first from the
 * constructor and then from the watcher's callback.
 */
#include "widget/searchbox/search_header.h"

#include "utils/ui/extensions.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/searchbox/search_box.h"
#include "widget/style/window_width.h"

#include <QBoxLayout>

namespace ulvo {

SearchHeader::SearchHeader(const QString& title, std::function<void(const QString&)> onChanged,
                           QWidget* parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_heading(new ULVOHeading(title, this))
    , m_search(new SearchBox(this, std::move(onChanged), this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    arrange();
    new WindowWidthWatcher(this, [this] { arrange(); });
}

void SearchHeader::arrange()
{
    const bool wide = isWebOrLandScape(this);
    const auto direction = wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // The count matters on the first call: the layout starts empty but already LeftToRight, so a
    // wide header would otherwise return with nothing placed.
    if (m_layout->count() > 0 && m_layout->direction() == direction)
        return;
    // takeAt() hands over the layout item; deleting it leaves its widget alive.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    m_layout->setDirection(direction);
    if (wide) {
        m_layout->setSpacing(0);
        m_layout->addWidget(m_heading, 5);
        m_layout->addStretch(1);
        m_layout->addWidget(m_search, 0, Qt::AlignVCenter);
    } else {
        m_layout->setSpacing(10);
        m_layout->addWidget(m_heading);
        m_layout->addWidget(m_search);
    }
}

} // namespace ulvo

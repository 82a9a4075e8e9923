#include "pages/common/alltopicswidget/all_topics_widget.h"

#include "pages/common/alltopicswidget/ui/all_topics_widget_thunks.h"
#include "pages/student/assignment/widget/assignment_subject_topic.h"
#include "utils/ui/extensions.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/searchbox/search_box.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace ulvo {

namespace {

// The picture and "Coming Soon" of a subject still to come.
QWidget* comingSoonView(const QString& title, QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("ComingSoon"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* picture = new QLabel(view);
    picture->setObjectName(QStringLiteral("ComingSoonPicture"));
    picture->setPixmap(QPixmap(title.contains(u"Mathematics")
                                   ? QStringLiteral(":/images/mathematics.png")
                                   : QStringLiteral(":/images/science.png")));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* soon = new QLabel(QStringLiteral("Coming Soon"), view);
    soon->setTextFormat(Qt::PlainText);
    soon->setStyleSheet(QStringLiteral("font-size: 20px;"));
    column->addWidget(soon, 0, Qt::AlignHCenter);
    return view;
}

} // namespace

AllTopicWidget::AllTopicWidget(QString title, OnPressed onPressed)
    : m_title(std::move(title))
    , m_onPressed(std::move(onPressed))
    , m_comingSoon(m_title.contains(u"Mathematics") || m_title.contains(u"Chemistry"))
{
    setObjectName(QStringLiteral("AllTopicWidget"));
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                               style::kPanelMargin);
    column->setSpacing(16);

    m_header = new QBoxLayout(QBoxLayout::LeftToRight);
    m_header->setSpacing(10);
    m_heading = new ULVOHeading(m_title, this);
    m_search = searchBox(this, [this](const QString& query) { filterWithQuery(this, query); });
    m_search->setParent(this);
    m_header->addWidget(m_heading, 1);
    m_header->addWidget(m_search);
    column->addLayout(m_header);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_body);
    if (m_comingSoon)
        m_body->addWidget(comingSoonView(m_title, this));

    new WindowWidthWatcher(this, [this] { onWindowWidth(); });
}

QWidget* AllTopicWidget::getScreen(QString title, OnPressed onPressed)
{
    return getBaseScreen<AllTopicsWidgetAppState>(
        allTopicWidgetStateReducer, AllTopicsWidgetAppState{},
        new AllTopicWidget(std::move(title), std::move(onPressed)));
}

void AllTopicWidget::filterWithQuery(QWidget* context, const QString& query)
{
    baseDispatch<AllTopicsWidgetAppState>(context, filterWithQueryText(query));
}

AllTopicWidget* AllTopicWidget::of(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<const AllTopicWidget*>(w))
            return const_cast<AllTopicWidget*>(grid);
    }
    return nullptr;
}

void AllTopicWidget::attach(const std::shared_ptr<Store<AllTopicsWidgetAppState>>& store)
{
    m_wide = isWebOrLandScape(this);
    connectStore(
        store, this, [](const AllTopicsWidgetAppState& s) { return s; },
        [this](const AllTopicsWidgetAppState& s) { render(s); });
    store->dispatch(initialFetchSubjectTopic(this));
}

void AllTopicWidget::onWindowWidth()
{
    // The search box beside the heading in a wide window, under it otherwise.
    const bool wide = isWebOrLandScape(this);
    m_header->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (!isAttached() || !m_wide || wide == *m_wide)
        return;
    m_wide = wide;
    baseDispatch<AllTopicsWidgetAppState>(this, initialFetchSubjectTopic(this));
}

void AllTopicWidget::render(const AllTopicsWidgetAppState& state)
{
    if (m_comingSoon)
        return; // the topics load, but the subject shows "Coming Soon"
    // A new grid each time: it shows the topics the state holds now.
    if (m_grid) {
        m_body->removeWidget(m_grid);
        m_grid->hide();
        m_grid->deleteLater();
    }
    m_grid = new AssignmentSubjectTopic(state.filterSubjectTopics, m_onPressed, this);
    m_body->addWidget(m_grid);
}

} // namespace ulvo

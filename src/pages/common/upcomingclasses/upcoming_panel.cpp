#include "pages/common/upcomingclasses/upcoming_panel.h"

#include "data/hardcoded/upcoming_classes.h"
#include "navigation/navigator.h"
#include "pages/common/upcomingclasses/ui/upcoming_class_thunks.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/card/list_state_view.h"
#include "widget/card/upcoming_class_card_parts.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/ulvo_style.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

UpcomingPanel::UpcomingPanel(QWidget* parent)
    : StoreScreen<AppState, QFrame>(parent)
    , m_column(new QVBoxLayout(this))
    , m_scroll(new QScrollArea(this))
{
    style::makeContentPanel(this);
    const int m = style::kPanelMargin;
    m_column->setContentsMargins(m, m, m, m);
    m_column->setSpacing(12);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The cards stand on the panel's own colour: nothing between fills. Without a style sheet
    // here, the cards below are drawn by the application's style.
    m_scroll->setObjectName(QStringLiteral("upcomingScroll"));
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("upcomingBody"));
    m_entries = new QVBoxLayout(body);
    m_entries->setContentsMargins(0, 0, 0, 0);
    m_entries->setSpacing(16);
    m_entries->addStretch(1);
    m_scroll->setWidget(body);
    body->setAutoFillBackground(false); // the scroll area asks its widget to fill
    m_loadState = new ListStateView(this);
    m_loadState->setContent(m_scroll);
    m_loadState->follow(upcomingLoads(), [this] { getUpcomingClass(); });
    m_column->addWidget(m_loadState, 1);
}

std::function<void()> UpcomingPanel::refreshFunction()
{
    // A form opened here may outlive the panel and its page (the window turned narrow while it
    // was open): the lists are the root store's, asked for again through the navigator, for
    // whichever view of them stands now.
    QPointer<QWidget> self(this);
    QPointer<QWidget> navigator(Navigator::of(this));
    return [self, navigator] {
        if (QWidget* context = self ? self.data() : navigator.data())
            baseDispatch<AppState>(context, getAllUpcomingClass(context));
    };
}

void UpcomingPanel::getUpcomingClass()
{
    baseDispatch<AppState>(this, getAllUpcomingClass(this));
}

void UpcomingPanel::attach(const std::shared_ptr<Store<AppState>>& store)
{
    // The role is known once the panel stands under the root store.
    if (isTeacherLogin(this)) {
        m_schedule = new QPushButton(QStringLiteral("Schedule Class"), this);
        m_schedule->setObjectName(QStringLiteral("scheduleClass"));
        m_schedule->setCursor(Qt::PointingHandCursor);
        m_schedule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_schedule->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                           "border-radius: 6px; padding: 8px; font-size: 14px; }")
                .arg(style::cssColor(style::kAccentBlue)));
        m_column->insertWidget(0, m_schedule);
        connect(m_schedule, &QPushButton::clicked, this,
                [this] { openScheduleLiveClassToCreate(this, refreshFunction()); });
    }
    const UpcomingLectureCardModel& lists = store->state().upcomingWidgetAppState.weeklyData;
    QWidget* body = m_scroll->widget();
    int at = 0;
    for (const ClassCategory& category : classCategories()) {
        auto* entry = new QWidget(body);
        auto* entryColumn = new QVBoxLayout(entry);
        entryColumn->setContentsMargins(0, 0, 0, 0);
        entryColumn->setSpacing(8);
        entryColumn->addWidget(new ULVOHeading(category.heading, entry));
        ScheduleClassList* list = makeList(category.key, lists, refreshFunction(), entry);
        entryColumn->addWidget(list);
        m_lists << list;
        m_entries->insertWidget(at++, entry);
    }

    store->dispatch(getAllUpcomingClass(this));
    connectStore(
        store, this,
        [](const AppState& s) -> const auto& { return s.upcomingWidgetAppState.weeklyData; },
        [this](const Rec<UpcomingLectureCardModel>& weeklyData) {
            for (ScheduleClassList* list : m_lists)
                list->setWeeklyData(weeklyData);
        });
}

} // namespace ulvo

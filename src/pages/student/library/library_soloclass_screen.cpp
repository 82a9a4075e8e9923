#include "pages/student/library/library_soloclass_screen.h"

#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/ui/library_soloclass_thunks.h"
#include "pages/student/library/widget/library_lecture_widget.h"
#include "utils/ui/extensions.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

namespace ulvo {

namespace {

QString soloTitleFor(const QString& topicName)
{
    return QStringLiteral("Topic (") + topicName + QStringLiteral(")");
}

} // namespace

LibrarySoloclassScreen::LibrarySoloclassScreen()
{
    setObjectName(QStringLiteral("LibrarySoloclassScreen"));
    m_list = new LibraryLectureWidget(soloTitleFor(QString()), {},
                                      LibraryLectureWidget::Kind::SoloClasses);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_list->followLoads(m_loads);
    column->addWidget(upcomingContentPage(m_list));
}

QWidget* LibrarySoloclassScreen::getScreen(const ULVOCardModel& topic)
{
    LibrarySoloClassReduxAppState initial;
    initial.selectedtopic = topic;
    return getBaseScreen<LibrarySoloClassReduxAppState>(
        librarySoloClassTopicStateReducer, std::move(initial), new LibrarySoloclassScreen);
}

void LibrarySoloclassScreen::dispatch(QWidget* context, const Action& action)
{
    baseDispatch<LibrarySoloClassReduxAppState>(context, action);
}

void LibrarySoloclassScreen::attach(
    const std::shared_ptr<Store<LibrarySoloClassReduxAppState>>& store)
{
    connectStore(
        store, this,
        [](const LibrarySoloClassReduxAppState& s) -> const auto& { return s.selectedtopic.name; },
        [this](const QString& name) { m_list->setTitle(soloTitleFor(name)); });
    connectStore(
        store, this, [](const LibrarySoloClassReduxAppState& s) -> const auto& {
            return s.allLecturesOfSoloClass;
        },
        [this](const std::vector<LectureCardModel>& lectures) { m_list->setLectures(lectures); });
    m_wide = isWebOrLandScape(this);
    store->dispatch(librarysoloclass::initialFetchLibrarySoloClass(this, m_loads.next(this)));
    // Each switch of the arrangement loads the topic again.
    new WindowWidthWatcher(this, [this] { onWindowWidth(); });
}

void LibrarySoloclassScreen::onWindowWidth()
{
    const bool wide = isWebOrLandScape(this);
    if (wide == m_wide)
        return;
    m_wide = wide;
    dispatch(this, librarysoloclass::initialFetchLibrarySoloClass(this, m_loads.reload(this)));
}

} // namespace ulvo

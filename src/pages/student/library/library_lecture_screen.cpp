#include "pages/student/library/library_lecture_screen.h"

#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/ui/library_lecture_thunks.h"
#include "pages/student/library/widget/library_lecture_widget.h"
#include "utils/ui/extensions.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

namespace ulvo {

namespace {

QString lectureTitleFor(const QString& topicName)
{
    return QStringLiteral("Topic (") + topicName + QStringLiteral(")");
}

} // namespace

LibraryLectureScreen::LibraryLectureScreen()
{
    setObjectName(QStringLiteral("LibraryLectureScreen"));
    m_list = new LibraryLectureWidget(lectureTitleFor(QString()), {},
                                      LibraryLectureWidget::Kind::Lectures);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_list->followLoads(m_loads);
    column->addWidget(upcomingContentPage(m_list));
}

QWidget* LibraryLectureScreen::getScreen(const ULVOCardModel& topic)
{
    LibraryLectureReduxAppState initial;
    initial.selectedtopic = topic;
    return getBaseScreen<LibraryLectureReduxAppState>(LibraryLectureTopicStateReducer,
                                                      std::move(initial), new LibraryLectureScreen);
}

void LibraryLectureScreen::dispatch(QWidget* context, const Action& action)
{
    baseDispatch<LibraryLectureReduxAppState>(context, action);
}

void LibraryLectureScreen::attach(const std::shared_ptr<Store<LibraryLectureReduxAppState>>& store)
{
    connectStore(
        store, this,
        [](const LibraryLectureReduxAppState& s) -> const auto& { return s.selectedtopic.name; },
        [this](const QString& name) { m_list->setTitle(lectureTitleFor(name)); });
    connectStore(
        store, this,
        [](const LibraryLectureReduxAppState& s) -> const auto& { return s.allLecturesOfTopic; },
        [this](const std::vector<LectureCardModel>& lectures) { m_list->setLectures(lectures); });
    m_wide = isWebOrLandScape(this);
    store->dispatch(librarylecture::initialFetchLibraryLecture(this, m_loads.next(this)));
    // Each switch of the arrangement loads the topic again.
    new WindowWidthWatcher(this, [this] { onWindowWidth(); });
}

void LibraryLectureScreen::onWindowWidth()
{
    const bool wide = isWebOrLandScape(this);
    if (wide == m_wide)
        return;
    m_wide = wide;
    dispatch(this, librarylecture::initialFetchLibraryLecture(this, m_loads.reload(this)));
}

} // namespace ulvo

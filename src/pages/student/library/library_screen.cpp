/*
 * Wires the library page into a loop through its store. The constructor builds the fixed parts,
 * the subject panel and the column, and attach() joins them to the store. A pressed subject card
 * dispatches an action from the free handler, and the connection made in attach() calls render()
 * with the selected subject, which replaces the topic grid. The grid is thus driven by the store's
 * `selectedItem` and not by the press itself.
 */
#include "pages/student/library/library_screen.h"

#include "base/ui/retire.h"
#include "navigation/page_moves.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/library_lecture_screen.h"
#include "pages/student/library/library_soloclass_screen.h"
#include "pages/student/library/library_subject.h"

#include <QVBoxLayout>

namespace ulvo {

namespace {

void onLibrarySubjectPressed(QWidget* context, const ULVOCardModel& subject)
{
    // The handler has no page pointer, so the store is found from `context`, which therefore has
    // to sit inside the page.
    LibraryScreen::dispatch(context, library::initialSelectedTopics(subject));
}

void openSoloClasses(QWidget* context, const ULVOCardModel& topic)
{
    pushWithoutAnimation(context, LibrarySoloclassScreen::getScreen(topic));
}

void openLectures(QWidget* context, const ULVOCardModel& topic)
{
    pushWithoutAnimation(context, LibraryLectureScreen::getScreen(topic));
}

} // namespace

LibraryScreen::LibraryScreen()
{
    setObjectName(QStringLiteral("LibraryScreen"));
    auto* content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(24);
    m_content->setAlignment(Qt::AlignTop);
    m_subjects = new LibrarySubject(&onLibrarySubjectPressed, content);
    m_content->addWidget(m_subjects);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(content));
}

QWidget* LibraryScreen::getScreen(const ULVOCardModel& subject)
{
    LibraryAppState initial;
    // The subject is part of the initial state, not a later dispatch, so the store never holds a
    // page without its subject.
    initial.selectedItem = subject;
    return getBaseScreen<LibraryAppState>(libraryStateReducer, std::move(initial),
                                          new LibraryScreen);
}

void LibraryScreen::dispatch(QWidget* context, const Action& action)
{
    baseDispatch<LibraryAppState>(context, action);
}

void LibraryScreen::attach(const std::shared_ptr<Store<LibraryAppState>>& store)
{
    // Before the first render, so that the first grid is the only one (each grid loads).
    store->dispatch(library::UpdateLibrarySubjects{librarySubjects()});
    // The trailing `const auto&` makes the selector return a reference into the state; without it
    // the lambda would deduce a value and copy the card.
    connectStore(
        store, this, [](const LibraryAppState& s) -> const auto& { return s.selectedItem; },
        [this](const ULVOCardModel& subject) { render(subject); });
}

void LibraryScreen::render(const ULVOCardModel& subject)
{
    // A new grid for every subject: it loads its topics and starts with an empty search.
    retire(m_content, m_grid);
    // The match is on the exact name. A subject "Physics" gives the title "Library (Physics)" and
    // topics that open lectures; only the name held by kTopicBasedRecording leads to solo classes.
    // The old grid has to be retired before this point, since `m_grid` is overwritten below and
    // would no longer lead to it.
    const bool soloClasses = subject.name == kTopicBasedRecording;
    m_grid =
        AllTopicWidget::getScreen(QStringLiteral("Library (") + subject.name + QStringLiteral(")"),
                                  soloClasses ? &openSoloClasses : &openLectures);
    place(m_content, m_grid);
}

} // namespace ulvo

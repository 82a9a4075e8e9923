/*
 * Builds the assignments page and ties its store to the list widget. The store feeds the widget
 * through two connections, one for the title and one for the cards, and a fetch fills the store.
 * The first fetch goes out when the store is attached, later ones through the refresh callback
 * handed to the list. Each fetch takes its ticket from m_loads, which the list widget also follows
 * to show how loading goes.
 */
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen.h"

#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/assignment/assignmenttopic/ui/assignment_topic_thunks.h"
#include "pages/student/assignment/widget/assignment_topic_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace ulvo {

namespace {

QString titleFor(const QString& topicName)
{
    return QStringLiteral("Assignments (") + topicName + QStringLiteral(")");
}

} // namespace

AssignmentTopicScreen::AssignmentTopicScreen()
{
    setObjectName(QStringLiteral("AssignmentTopicScreen"));
    // The dialogs that call the refresh may outlive the page: then it does nothing.
    QPointer<AssignmentTopicScreen> self(this);
    auto refresh = [self] {
        if (self)
            self->fetchAssignmentAfterUpdateorDelete();
    };
    // The store arrives only in attach, so the heading starts as "Assignments ()" over an empty
    // list.
    m_list = new AssignmentTopicWidget(titleFor(QString()), {}, refresh);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_list->followLoads(m_loads);
    column->addWidget(upcomingContentPage(m_list));
}

QWidget* AssignmentTopicScreen::getScreen(ULVOCardModel topic)
{
    AssignmentTopicScreenAppState initial;
    initial.selectedtopic = std::move(topic);
    // The topic must be in the initial state, because the fetch in attach takes no topic and reads
    // it from there.
    return getBaseScreen<AssignmentTopicScreenAppState>(assignmentTopicStateReducer, initial,
                                                        new AssignmentTopicScreen);
}

void AssignmentTopicScreen::dispatch(QWidget* context, const Action& action)
{
    baseDispatch<AssignmentTopicScreenAppState>(context, action);
}

void AssignmentTopicScreen::attach(
    const std::shared_ptr<Store<AssignmentTopicScreenAppState>>& store)
{
    connectStore(
        store, this,
        [](const AssignmentTopicScreenAppState& s) -> const auto& { return s.selectedtopic->name; },
        [this](const QString& name) { m_list->setTitle(titleFor(name)); });
    connectStore(
        store, this, [](const AssignmentTopicScreenAppState& s) -> const auto& {
            return s.allAssignmentOfTopic;
        },
        [this](const RecList<TopicAssignmentCardModel>& list) { m_list->setAssignments(list); });
    // Dispatched last, so that both connections are in place before the load changes the state.
    store->dispatch(initialFetchAssignment(this, m_loads.next(this)));
}

void AssignmentTopicScreen::fetchAssignmentAfterUpdateorDelete()
{
    // The topic is not passed on: the thunk reads it from the state, so the refresh callback needs
    // no arguments.
    dispatch(this, initialFetchAssignment(this, m_loads.reload(this)));
}

} // namespace ulvo

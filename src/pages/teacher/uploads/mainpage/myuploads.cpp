/*
 * Wraps a topic grid into a page and moves between pages by pushing: openUploads puts a new
 * uploads page on top, and a pressed topic puts its assignment screen above that.
 */
#include "pages/teacher/uploads/mainpage/myuploads.h"

#include "navigation/page_moves.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen.h"

#include <QVBoxLayout>

namespace ulvo {

MyUploads::MyUploads(QWidget* parent)
    : QWidget(parent)
    , m_grid(AllTopicWidget::getScreen(QStringLiteral("My Uploads"), &MyUploads::onPressedMyCourse))
{
    setObjectName(QStringLiteral("MyUploads"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(m_grid));
}

// Being static, it can be given to the grid as a plain function address before the page is fully
// built.
void MyUploads::onPressedMyCourse(QWidget* context, const ULVOCardModel& topic)
{
    pushWithoutAnimation(context, AssignmentTopicScreen::getScreen(topic));
}

void openUploads(QWidget* context)
{
    pushWithoutAnimation(context, new MyUploads);
}

} // namespace ulvo

#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/common/courses/my_courses_redux.h"

#include <QPointer>

class QVBoxLayout;

namespace ulvo {

class MyCoursesWidget;
class TopicOrLectureWidget;

// The courses page: the course strip over the selected course's grid "My Courses (<name>)",
// beside the upcoming-classes panel in a wide window. It loads the course when it is first
// shown and again each time the window crosses 600 pixels; a card of the strip switches the
// page to that course in place. Each change of its state gives the grid a new view, whose
// search starts empty.
class MyCoursesScreen : public StoreScreen<MyCoursesAppState> {
    Q_OBJECT
public:
    // The page of `card` under a new store of its own.
    static QWidget* getScreen(const ULVOCardModel& card);
    // Dispatches into the store of the page that holds `context`.
    static void dispatch(QWidget* context, const Action& action);
    // The strip's handler: shows the tapped course on the page that holds `context`.
    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& card);

    MyCoursesWidget* courseStrip() const { return m_strip; }
    TopicOrLectureWidget* body() const { return m_body; }

protected:
    void attach(const std::shared_ptr<Store<MyCoursesAppState>>& store) override;

private:
    MyCoursesScreen();
    void render(const MyCoursesAppState& state);

    QVBoxLayout* m_content = nullptr;
    MyCoursesWidget* m_strip = nullptr;
    TopicOrLectureWidget* m_body = nullptr;
    LoadGeneration m_courseLoads;
};

} // namespace ulvo

#pragma once

#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_redux.h"
#include "widget/card/ulvo_card.h"

#include <QWidget>

#include <vector>

namespace ulvo {

class CardStrip;

// The course strip "My Courses": the built-in catalogue as cards in a horizontal list 230
// logical pixels high ("No items" when it holds none). "View Details" calls `onPressed` with
// the card.
class MyCoursesWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStripHeight = 230;

    explicit MyCoursesWidget(ULVOCard::OnTap onPressed, QWidget* parent = nullptr);

    const MyCoursesWidgetAppState& state() const { return m_state; }
    CardStrip* strip() const { return m_strip; }
    std::vector<ULVOCard*> cards() const;

private:
    void initState();
    void updateState(MyCoursesWidgetAppState state);

    ULVOCard::OnTap m_onPressed;
    MyCoursesWidgetAppState m_state;
    CardStrip* m_strip;
};

} // namespace ulvo

#pragma once

#include "widget/card/ulvo_card.h"

#include <QWidget>

namespace ulvo {

// Stands in for the course strip until its own screen lands: its name and the Physics card, whose
// "View Details" calls onPressed.
class MyCoursesWidget : public QWidget {
    Q_OBJECT
public:
    explicit MyCoursesWidget(ULVOCard::OnTap onPressed, QWidget* parent = nullptr);
};

} // namespace ulvo

#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

MyCoursesWidget::MyCoursesWidget(ULVOCard::OnTap onPressed, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MyCoursesWidget"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(objectName(), this));
    column->addWidget(new ULVOCard(this, physicsCard(), std::move(onPressed), this), 0,
                      Qt::AlignLeft);
}

} // namespace ulvo

#include "pages/teacher/dashboard/soloclasses/soloclasses_widget.h"

namespace ulvo {

Soloclasses::Soloclasses()
{
    setObjectName(QStringLiteral("Soloclasses"));
    setText(objectName());
    setMinimumHeight(120);
}

QWidget* Soloclasses::getScreen()
{
    return new Soloclasses;
}

} // namespace ulvo

#include "widget/popups/timetableUpload/timetable_upload.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

TimetableUpload::TimetableUpload(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TimetableUpload"));
    setAutoFillBackground(true);
    setMinimumSize(300, 200);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(objectName(), this), 0, Qt::AlignCenter);
}

} // namespace ulvo

#include "pages/student/library/library_subject.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

LibrarySubject::LibrarySubject(ULVOCard::OnTap onPressed, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LibrarySubject"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(objectName(), this));
    column->addWidget(new ULVOCard(this, physicsCard(), std::move(onPressed), this), 0,
                      Qt::AlignLeft);
}

} // namespace ulvo

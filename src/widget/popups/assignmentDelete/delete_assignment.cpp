#include "widget/popups/assignmentDelete/delete_assignment.h"

namespace ulvo {

QWidget* DeleteAssignemnt::getScreen(std::int64_t assignmentId, std::function<void()> onDone)
{
    auto* d = new DeleteAssignemnt;
    d->setObjectName(QStringLiteral("DeleteAssignemnt"));
    d->setText(d->objectName());
    d->setMinimumSize(300, 120);
    d->m_assignmentId = assignmentId;
    d->m_onDone = std::move(onDone);
    return d;
}

} // namespace ulvo

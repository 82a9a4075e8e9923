#include "widget/popups/assignmentPopup/add_assignment.h"

namespace ulvo {

QWidget* AddAssignment::getScreen(std::int64_t assignmentId, bool isEditScreen,
                                  QString selectedSubject, QString selectedTopic,
                                  QString description, std::vector<LiveClassRoomFile> previousFiles,
                                  std::function<void()> onUpdated, std::function<void()> onCreated)
{
    auto* d = new AddAssignment;
    d->setObjectName(QStringLiteral("AddAssignment"));
    d->setText(d->objectName());
    d->setMinimumSize(300, 120);
    d->m_assignmentId = assignmentId;
    d->m_isEditScreen = isEditScreen;
    d->m_selectedSubject = std::move(selectedSubject);
    d->m_selectedTopic = std::move(selectedTopic);
    d->m_description = std::move(description);
    d->m_previousFiles = std::move(previousFiles);
    d->m_onUpdated = std::move(onUpdated);
    d->m_onCreated = std::move(onCreated);
    return d;
}

} // namespace ulvo

#pragma once

#include "widget/card/upcoming_class_card_parts.h"

namespace ulvo {

class FileBoxComponent;

// The wide class card: besides the common rows, the class's files ("No Files" without any),
// "Description" with three lines of it, and the status button across the card.
class UpcomingClassCard : public UpcomingClassCardBase {
    Q_OBJECT
public:
    UpcomingClassCard(const QString& key, UpcomingClass data, bool isTeacher,
                      std::function<void()> getUpcomingClass, OpenClass onOpen,
                      QWidget* parent = nullptr);

    QLabel* noFilesLabel() const { return m_noFiles; }      // null when there are files
    FileBoxComponent* fileBox() const { return m_fileBox; } // null without files
    ElidedLabel* descriptionLabel() const { return m_description; }

private:
    QLabel* m_noFiles = nullptr;
    FileBoxComponent* m_fileBox = nullptr;
    ElidedLabel* m_description = nullptr;
};

// The wide panel's card list of one category.
class ScheduleClassBox : public ScheduleClassList {
    Q_OBJECT
public:
    ScheduleClassBox(QString key, const UpcomingLectureCardModel& weeklyData,
                     std::function<void()> getUpcomingClass, OpenClass onOpen, QWidget* parent);

protected:
    UpcomingClassCardBase* makeCard(const UpcomingClass& data, bool isTeacher,
                                    const std::function<void()>& getUpcomingClass) override;
};

} // namespace ulvo

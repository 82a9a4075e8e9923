#pragma once

#include "apiservices/models/cards/topic_assignment_card_model.h"

#include <QFrame>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class ElidedLabel;
class FileBoxComponent;
class ListStateView;
class LoadGeneration;
class SearchBox;
class ULVOHeading;

// One assignment: its topic, instructor, description and files; for a teacher the edit and
// delete icons at the top right.
class AssignmentCard : public QFrame {
    Q_OBJECT
public:
    AssignmentCard(TopicAssignmentCardModel assignment, bool teacher, std::function<void()> refresh,
                   QWidget* parent = nullptr);

    const TopicAssignmentCardModel& assignment() const { return m_assignment; }
    ElidedLabel* topicLabel() const { return m_topic; }
    ElidedLabel* instructorLabel() const { return m_instructor; }
    ElidedLabel* descriptionLabel() const { return m_description; }
    FileBoxComponent* fileBox() const { return m_files; }
    QToolButton* editButton() const { return m_edit; }     // null for a student
    QToolButton* deleteButton() const { return m_delete; } // null for a student

private:
    void openEdit();
    void openDelete();

    TopicAssignmentCardModel m_assignment;
    std::function<void()> m_refresh;
    ElidedLabel* m_topic = nullptr;
    ElidedLabel* m_instructor = nullptr;
    ElidedLabel* m_description = nullptr;
    FileBoxComponent* m_files = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
};

// A topic's assignments under their title, with a search on the topic name. The page hands the
// list over; the search narrows what is shown and never changes the handed list. A new list
// from the page is shown whole, whatever the search box holds.
class AssignmentTopicWidget : public QWidget {
    Q_OBJECT
public:
    AssignmentTopicWidget(QString title, std::vector<TopicAssignmentCardModel> assignments,
                          std::function<void()> refresh, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // The list's place shows how the page's load goes (loading, failed).
    void followLoads(const LoadGeneration& loads);
    ListStateView* loadState() const { return m_loadState; }
    // The page hands over the list of a new load.
    void setAssignments(std::vector<TopicAssignmentCardModel> assignments);

    const std::vector<TopicAssignmentCardModel>& shown() const { return m_shown; }
    ULVOHeading* heading() const { return m_heading; }
    SearchBox* searchField() const { return m_search; }
    QLabel* emptyText() const { return m_empty; }
    QScrollArea* listArea() const { return m_scroll; }
    std::vector<AssignmentCard*> cards() const;

private:
    void filterWithQuery(const QString& query);
    void showList(std::vector<TopicAssignmentCardModel> assignments);
    void arrangeForWidth();

    std::vector<TopicAssignmentCardModel> m_assignments; // as handed over
    std::vector<TopicAssignmentCardModel> m_shown;
    std::function<void()> m_refresh;
    QBoxLayout* m_header = nullptr;
    ULVOHeading* m_heading = nullptr;
    SearchBox* m_search = nullptr;
    QWidget* m_box = nullptr;
    QLabel* m_empty = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_listBody = nullptr;
    QVBoxLayout* m_list = nullptr;
    ListStateView* m_loadState = nullptr;
};

} // namespace ulvo

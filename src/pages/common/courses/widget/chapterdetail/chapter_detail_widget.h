#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "widget/card/ulvo_card.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QLabel;

namespace ulvo {

class AssignmentSubjectTopic;
class ListStateView;
class LoadGeneration;
class SearchBox;
class SearchHeader;
class ULVOHeading;

// A chapter's topic cards under the chapter's name, with a search on the topic name, in a
// content panel. The search narrows what is shown and never changes the given topics; "No
// items" when nothing is shown. Its search text and shown list live and end with the view.
class ChapterDetailWidget : public QWidget {
    Q_OBJECT
public:
    ChapterDetailWidget(ULVOCard::OnTap onPressed, std::vector<ULVOCardModel> topics,
                        const ULVOCardModel& chapter, QWidget* parent = nullptr);

    // The grid's place shows how the page's load of the topics goes (loading, failed).
    void followLoads(const LoadGeneration& loads);
    ListStateView* loadState() const { return m_loadState; }

    const std::vector<ULVOCardModel>& shown() const { return m_shown; }
    SearchHeader* header() const { return m_header; }
    ULVOHeading* heading() const;
    SearchBox* searchField() const;
    AssignmentSubjectTopic* topicGrid() const { return m_grid; } // null while nothing is shown
    QLabel* emptyText() const { return m_empty; }

private:
    void filterWithQuery(const QString& query);
    void showTopics(std::vector<ULVOCardModel> topics);

    ULVOCard::OnTap m_onPressed;
    std::vector<ULVOCardModel> m_topics; // as given
    std::vector<ULVOCardModel> m_shown;
    SearchHeader* m_header = nullptr;
    QBoxLayout* m_body = nullptr;
    AssignmentSubjectTopic* m_grid = nullptr;
    QLabel* m_empty = nullptr;
    ListStateView* m_loadState = nullptr;
};

} // namespace ulvo

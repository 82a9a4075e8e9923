#pragma once

#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_state.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace ulvo {

class BuildGridView;
class ListStateView;
class LoadGeneration;
class ComingSoonView;
class SearchBox;
class SearchHeader;
class ULVOCard;
class ULVOLectureCard;

// The searchable body of the courses and topic pages. Its title decides what it shows, letter
// case included: "Coming Soon" for a title naming Mathematics or Chemistry, else the topic grid
// for a title naming Physics, else the lecture grid; an empty grid shows "No items". A topic
// opens its chapter page, a lecture its details page (the solo class page under a title naming
// "challenge" in any case), each with the cards the search left. The inputs never change: the
// page makes a new view for new lists, so the search starts afresh.
class TopicOrLectureWidget : public QFrame {
    Q_OBJECT
public:
    enum class Body { ComingSoon, Topics, Lectures };

    TopicOrLectureWidget(QString title, std::vector<LectureCardModel> lectures,
                         std::vector<ULVOCardModel> topics, QWidget* parent = nullptr);

    // The grid's place shows how the page's load of these lists goes (loading, failed).
    void followLoads(const LoadGeneration& loads);
    ListStateView* loadState() const { return m_loadState; } // null while coming soon

    const QString& title() const { return m_title; }
    Body body() const { return m_body; }
    const LecturesWidgetAppState& state() const { return m_state; }

    SearchHeader* header() const { return m_header; }
    SearchBox* searchField() const;
    BuildGridView* grid() const { return m_grid; }        // null when empty or coming soon
    QLabel* emptyText() const { return m_empty; }         // null unless a grid is empty
    ComingSoonView* comingSoon() const { return m_soon; } // null unless coming soon
    std::vector<ULVOCard*> topicCards() const;
    std::vector<ULVOLectureCard*> lectureCards() const;

private:
    LecturesWidgetAppState initState() const;
    void filterWithQueryText(const QString& query);
    void onPressedMyTopic(QWidget* context, const ULVOCardModel& topic) const;
    void onPressedMyCourse(QWidget* context, const LectureCardModel& lecture) const;
    ComingSoonView* buildComingSoon();
    void updateState(LecturesWidgetAppState state);
    void showBody();

    const QString m_title;
    const std::vector<LectureCardModel> m_lectures;
    const std::vector<ULVOCardModel> m_topics;
    const Body m_body;
    LecturesWidgetAppState m_state;

    QVBoxLayout* m_column = nullptr;
    SearchHeader* m_header = nullptr;
    BuildGridView* m_grid = nullptr;
    QLabel* m_empty = nullptr;
    ComingSoonView* m_soon = nullptr;
    ListStateView* m_loadState = nullptr;
    QVBoxLayout* m_list = nullptr;
};

} // namespace ulvo

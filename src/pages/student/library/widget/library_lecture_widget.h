#pragma once

#include "apiservices/models/cards/lecture_card_model.h"

#include <QFrame>
#include <QString>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace ulvo {

class BuildGridView;
class ListStateView;
class LoadGeneration;
class SearchBox;
class SearchHeader;
class ULVOLectureCard;

// The searchable grid of a topic's lectures or solo classes. The search keeps the cards whose
// name or topic contains the text in any letter case, always from the whole list; a new list
// from the page is shown whole, whatever the box holds. "View Details" opens the lecture's or
// the solo class's details page with the whole list. An empty grid says "No lectures for this
// topic.".
class LibraryLectureWidget : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Lectures, SoloClasses };

    LibraryLectureWidget(QString title, std::vector<LectureCardModel> lectures, Kind kind,
                         QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // The grid's place shows how the page's load of the list goes (loading, failed).
    void followLoads(const LoadGeneration& loads);
    // The page hands over the list of a finished load.
    void setLectures(std::vector<LectureCardModel> lectures);

    Kind kind() const { return m_kind; }
    const std::vector<LectureCardModel>& lectures() const { return m_lectures; }
    const std::vector<LectureCardModel>& shown() const { return m_shown; }
    SearchHeader* header() const { return m_header; }
    SearchBox* searchField() const;
    QLabel* emptyText() const { return m_empty; }
    BuildGridView* grid() const { return m_grid; } // null when nothing is shown
    ListStateView* loadState() const { return m_loadState; }
    std::vector<ULVOLectureCard*> cards() const;

private:
    void filterWithQuery(const QString& query);
    void showList(std::vector<LectureCardModel> lectures);
    void onPressed(QWidget* context, const LectureCardModel& card) const;

    std::vector<LectureCardModel> m_lectures; // as handed over
    std::vector<LectureCardModel> m_shown;
    Kind m_kind;
    QVBoxLayout* m_column = nullptr;
    SearchHeader* m_header = nullptr;
    QLabel* m_empty = nullptr;
    BuildGridView* m_grid = nullptr;
    ListStateView* m_loadState = nullptr;
    QVBoxLayout* m_list = nullptr;
};

} // namespace ulvo

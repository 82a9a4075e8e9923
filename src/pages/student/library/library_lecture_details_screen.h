#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/student/library/lecture_detail_redux.h"
#include "pages/student/library/ui/lecture_detail_thunks.h"

#include <memory>
#include <vector>

class QVBoxLayout;

namespace ulvo {

class LectureDetailWidget;
class LibraryAlllectureWidget;

// A live lecture's details page: the strip of the lectures it was opened from over the
// lecture's panel, beside the upcoming-classes panel in a wide window. It loads the lecture (and
// after it its topic's assignments) when first shown, each time the window crosses 600 pixels
// and after an upload; only the newest load of each lands.
class LibraryLectureDetailsScreen : public StoreScreen<LectureDetailAppState> {
    Q_OBJECT
public:
    // The page of the lecture `card` (loaded by its `roomId`) under a new store of its own;
    // `lectures` is the list its strip shows.
    static QWidget* getScreen(const LectureCardModel& card,
                              const std::vector<LectureCardModel>& lectures);
    // Dispatches into the store of the page that holds `context`.
    static void dispatch(QWidget* context, const Action& action);

    // Loads the lecture and its assignments again (after an upload).
    void onUpdate();

    LibraryAlllectureWidget* lectureStrip() const { return m_strip; }
    LectureDetailWidget* detailPanel() const { return m_panel; }

protected:
    void attach(const std::shared_ptr<Store<LectureDetailAppState>>& store) override;

private:
    LibraryLectureDetailsScreen();
    LectureDetailLoads nextLoads();
    void showPanel(const AllLecturesData& lecture,
                   const std::vector<LectureAssignmentCardModel>& assignments);

    QVBoxLayout* m_content = nullptr;
    LibraryAlllectureWidget* m_strip = nullptr;
    LectureDetailWidget* m_panel = nullptr;
    LoadGeneration m_lectureLoads;
    std::shared_ptr<LoadGeneration> m_assignmentLoads = std::make_shared<LoadGeneration>();
};

} // namespace ulvo

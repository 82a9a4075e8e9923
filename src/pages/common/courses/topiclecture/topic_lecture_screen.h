#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/common/courses/topiclecture/topic_lecture_redux.h"

#include <vector>

class QVBoxLayout;

namespace ulvo {

class ChapterWidget;
class TopicOrLectureWidget;

// The topic page: the strip of the chapter's topics over the selected topic's lecture grid,
// beside the upcoming-classes panel. It loads the topic's lectures when first shown and again
// whenever the window turns wide or narrow; a topic in the strip switches the page to it in
// place.
class TopicLectureScreen : public StoreScreen<TopicLectureAppState> {
    Q_OBJECT
public:
    // The page for `topic`, with `allTopics` in its strip, under a store of its own.
    static QWidget* getScreen(ULVOCardModel topic, std::vector<ULVOCardModel> allTopics);

    // The strip's handler: loads the tapped topic's lectures into the page.
    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& topic);

    // The page that holds `context`; null when there is none.
    static TopicLectureScreen* of(const QWidget* context);
    // A new load of the page's lectures: the older ones go stale.
    LoadTicket nextLoad() { return m_loads.next(this); }

    ChapterWidget* topicStrip() const { return m_strip; }
    TopicOrLectureWidget* lectureGrid() const { return m_lectures; }

protected:
    void attach(const std::shared_ptr<Store<TopicLectureAppState>>& store) override;

private:
    TopicLectureScreen();
    void render(const TopicLectureAppState& state);

    QVBoxLayout* m_content = nullptr;
    ChapterWidget* m_strip = nullptr;
    TopicOrLectureWidget* m_lectures = nullptr;
    LoadGeneration m_loads;
};

} // namespace ulvo

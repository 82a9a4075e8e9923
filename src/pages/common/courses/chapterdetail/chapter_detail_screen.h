#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/common/courses/chapterdetail/chapter_detail_redux.h"

#include <vector>

class QVBoxLayout;

namespace ulvo {

class ChapterDetailWidget;
class ChapterWidget;

// The chapter page: the strip of all chapters over the searchable grid of the selected
// chapter's topics, beside the upcoming-classes panel. It loads the chapter's topics when first
// shown and again whenever the window turns wide or narrow; a chapter in the strip switches the
// page to it in place, a topic opens the topic page.
class ChapterDetailScreen : public StoreScreen<ChapterDetailAppState> {
    Q_OBJECT
public:
    // The page for `chapter`, with `allChapters` in its strip, under a store of its own.
    static QWidget* getScreen(ULVOCardModel chapter, std::vector<ULVOCardModel> allChapters);

    // The strip's handler: loads the tapped chapter's topics into the page.
    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& chapter);
    // The grid's handler: opens the topic page.
    static void onPressedTopic(QWidget* context, const ULVOCardModel& topic);

    // The page that holds `context`; null when there is none.
    static ChapterDetailScreen* of(const QWidget* context);
    // A new load of the page's topics: the older ones go stale.
    LoadTicket nextLoad() { return m_loads.next(this); }

    ChapterWidget* chapterStrip() const { return m_strip; }
    ChapterDetailWidget* topicGrid() const { return m_grid; }

protected:
    void attach(const std::shared_ptr<Store<ChapterDetailAppState>>& store) override;

private:
    ChapterDetailScreen();
    void render(const ULVOCardModel& chapter, const std::vector<ULVOCardModel>& chapters,
                const std::vector<ULVOCardModel>& topics);

    QVBoxLayout* m_content = nullptr;
    ChapterWidget* m_strip = nullptr;
    // What the strip shows, and the chapter chosen when it was made.
    std::vector<ULVOCardModel> m_stripChapters;
    ULVOCardModel m_stripChosen;
    ChapterDetailWidget* m_grid = nullptr;
    LoadGeneration m_loads;
};

} // namespace ulvo

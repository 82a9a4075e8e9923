#include "pages/common/courses/chapterdetail/chapter_detail_screen.h"

namespace ulvo {

ChapterDetailScreen::ChapterDetailScreen(ULVOCardModel chapter,
                                         std::vector<ULVOCardModel> allChapters)
    : m_chapter(std::move(chapter))
    , m_allChapters(std::move(allChapters))
{
    setObjectName(QStringLiteral("ChapterDetailScreen"));
    setText(objectName());
}

QWidget* ChapterDetailScreen::getScreen(const ULVOCardModel& chapter,
                                        const std::vector<ULVOCardModel>& allChapters)
{
    return new ChapterDetailScreen(chapter, allChapters);
}

} // namespace ulvo

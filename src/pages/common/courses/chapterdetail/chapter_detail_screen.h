#pragma once

#include "widget/card/model/ulvo_card_model.h"

#include <QLabel>

#include <vector>

namespace ulvo {

// Stands in for the chapter page until its own screen lands: it shows its name and keeps what
// it was opened with.
class ChapterDetailScreen : public QLabel {
    Q_OBJECT
public:
    // The page of `chapter`, with every chapter of the course for its strip.
    static QWidget* getScreen(const ULVOCardModel& chapter,
                              const std::vector<ULVOCardModel>& allChapters);

    const ULVOCardModel& chapter() const { return m_chapter; }
    const std::vector<ULVOCardModel>& allChapters() const { return m_allChapters; }

private:
    ChapterDetailScreen(ULVOCardModel chapter, std::vector<ULVOCardModel> allChapters);

    ULVOCardModel m_chapter;
    std::vector<ULVOCardModel> m_allChapters;
};

} // namespace ulvo

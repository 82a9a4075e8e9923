#pragma once

#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"

#include <vector>

class QPushButton;

namespace ulvo {

// The upper panel of the solo topic page: "Solo Recording" with the "Solo record" button, over
// the strip of topic cards ("No items" without topics). A card's "View Details" calls `onTap`.
// "Solo record" opens the solo class form as a dialog that a tap outside closes.
class SoloclassroomTopicsWidgets : public ChapterWidget {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 100;

    SoloclassroomTopicsWidgets(std::vector<ULVOCardModel> topics, ULVOCard::OnTap onTap,
                               QWidget* parent = nullptr);

    QPushButton* soloRecordButton() const { return m_soloRecord; }

private:
    void openSoloRecord();

    QPushButton* m_soloRecord;
};

} // namespace ulvo

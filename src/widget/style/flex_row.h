#pragma once

#include "widget/style/slot_row.h"

#include <vector>

namespace ulvo {

// A row that shares its width out by flex factors after its fixed gaps, whatever the children's
// size hints say (a minimum size still holds), and aligns them at the top. Each child gets the
// height it asks for at its share; the row is as high as its tallest child.
class FlexRow : public SlotRow {
public:
    explicit FlexRow(QWidget* parent = nullptr);

    void addWidget(QWidget* widget, int flex);
    void addGap(int width);

    // The widths the children and gaps get in a row of that inner width, in order.
    std::vector<int> shares(int width) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    int fixedWidth() const;
};

} // namespace ulvo

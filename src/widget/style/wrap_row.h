#pragma once

#include "widget/style/slot_row.h"

namespace ulvo {

// A row that shares its width out by stretch factors, never giving a child less than its
// minimum width. When the children do not fit side by side at their minimum, the first takes a
// line of its own and the others follow on as few lines as they fit on, each line shared out
// the same way.
class WrapRow : public SlotRow {
public:
    explicit WrapRow(int spacing, QWidget* parent = nullptr);

    void addWidget(QWidget* widget, int stretch);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the children out in `rect` (placing them when `place`); the height they take.
    int arrange(const QRect& rect, bool place) const;
};

} // namespace ulvo

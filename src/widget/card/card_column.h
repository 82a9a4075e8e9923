#pragma once

#include <functional>

class QFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ulvo {

// How a card of the grids is built (ULVOCard, ULVOLectureCard): the card's look, its width fixed
// by its rule, and one column of 16-pixel margins that ends in the description and "View
// Details". The column is filled before it is set: a layout made on the card would post a layout
// request while the card's polish request is still queued, and each such post scans the whole
// event queue, so a grid of n cards cost n squared. Set once filled, it is laid out when first
// shown.

// The card's look and size policy, and the column its texts go into.
QVBoxLayout* beginCardColumn(QFrame* card);
// Ends the column with the description and, at the card's foot, "View Details", which runs
// `tapped`; then sets the column on the card.
void endCardColumn(QFrame* card, QVBoxLayout* column, QWidget* description,
                   QPushButton* viewDetails, std::function<void()> tapped);

// Hands a card's record to its tap callback, both copied first: the callback may navigate away
// and delete the card while it runs.
template <typename OnTap, typename Model>
void tapCard(QWidget* card, QWidget* context, const OnTap& onTap, const Model& model)
{
    const OnTap call = onTap;
    const Model copy = model;
    if (call)
        call(context ? context : card, copy);
}

} // namespace ulvo

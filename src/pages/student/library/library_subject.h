#pragma once

#include "widget/card/ulvo_card.h"

#include <QWidget>

namespace ulvo {

// Stands in for the library strip until its own screen lands: its name and the Physics card, whose
// "View Details" calls onPressed.
class LibrarySubject : public QWidget {
    Q_OBJECT
public:
    explicit LibrarySubject(ULVOCard::OnTap onPressed, QWidget* parent = nullptr);
};

} // namespace ulvo

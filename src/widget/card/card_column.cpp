#include "widget/card/card_column.h"

#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace ulvo {

QVBoxLayout* beginCardColumn(QFrame* card)
{
    style::makeCard(card);
    card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    return column;
}

void endCardColumn(QFrame* card, QVBoxLayout* column, QWidget* description,
                   QPushButton* viewDetails, std::function<void()> tapped)
{
    column->addWidget(description);
    column->addSpacing(16);
    // A card taller than its texts (beside one with a longer description) keeps "View
    // Details" at its foot, level with its neighbours'.
    column->addStretch(1);
    viewDetails->setProperty("ulvoRole", "textButton");
    viewDetails->setFlat(true);
    viewDetails->setCursor(Qt::PointingHandCursor);
    column->addWidget(viewDetails, 0, Qt::AlignHCenter);
    card->setLayout(column);
    QObject::connect(viewDetails, &QPushButton::clicked, card, std::move(tapped));
}

} // namespace ulvo

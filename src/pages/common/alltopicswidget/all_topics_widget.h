#pragma once

#include "widget/card/model/ulvo_card_model.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace ulvo {

// Stands in for the searchable topic grid of a subject until its own screen lands: it shows its
// title, "Coming Soon" for the subjects still to come, and keeps its tap handler.
class AllTopicWidget : public QWidget {
    Q_OBJECT
public:
    using OnPressed = std::function<void(QWidget* context, const ULVOCardModel& topic)>;

    // The grid under its title; `onPressed` opens what a tapped topic leads to.
    static QWidget* getScreen(QString title, OnPressed onPressed);

    const QString& title() const { return m_title; }
    const OnPressed& onPressed() const { return m_onPressed; }

private:
    AllTopicWidget(QString title, OnPressed onPressed);

    QString m_title;
    OnPressed m_onPressed;
};

} // namespace ulvo

#pragma once

#include "widget/card/model/lecture_card_model.h"
#include "widget/card/model/ulvo_card_model.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace ulvo {

// Stands in for the searchable topic or lecture grid of the course and topic pages until its
// own view lands: it shows its title and the lecture names, or "No items", and keeps its inputs.
class TopicOrLectureWidget : public QWidget {
    Q_OBJECT
public:
    TopicOrLectureWidget(QString title, std::vector<LectureCardModel> lectures,
                         std::vector<ULVOCardModel> topics, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const std::vector<LectureCardModel>& lectures() const { return m_lectures; }
    const std::vector<ULVOCardModel>& topics() const { return m_topics; }

private:
    QString m_title;
    std::vector<LectureCardModel> m_lectures;
    std::vector<ULVOCardModel> m_topics;
};

} // namespace ulvo

#pragma once

#include "socket/models/poll_data_model.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QVBoxLayout;

namespace ulvo {

// The option labels of a question of `noOfOptions` options: the first n letters of "A" to "J"
// for 1 to 10, the single label "No option" from 11 on, none below 1.
QStringList optionLetters(std::int64_t noOfOptions);
// The fixed pair of a True/False question.
QStringList trueFalseLabels();
// The labels of a question: letters for "poll" and "mcq", the pair for "tf", none otherwise.
QStringList optionLabels(const QString& type, std::int64_t noOfOptions);

// Where a question's answers are chosen: a checkbox row per label for "poll", a radio row per
// label for "mcq", the rows true and false for "tf". It keeps the choice itself and reports
// the chosen labels on every change. The composer and the students' answer card share it.
class QuestionOption : public QWidget {
    Q_OBJECT
public:
    using AnswersCallback = std::function<void(const QStringList&)>;

    // As many as a question can have; the reader keeps no more correct answers either.
    static constexpr int kMaxRows = static_cast<int>(PollDataModel::kMaxOptions);

    QuestionOption(const QString& type, std::int64_t noOfOptions, const QStringList& labels,
                   AnswersCallback onChange, QWidget* parent = nullptr);

    // The owner's render hands over its values. Another type or number of options empties the
    // choice (without reporting it), so that no answer stays chosen that the rows don't show.
    void setOptions(const QString& type, std::int64_t noOfOptions, const QStringList& labels);

    QString type() const { return m_type; }
    std::int64_t noOfOptions() const { return m_noOfOptions; }
    // The labels of the rows shown, top to bottom.
    QStringList rowLabels() const;
    std::vector<QAbstractButton*> rows() const { return m_rows; }
    // The text shown instead of rows ("Options should we less then 10", "Invalid question
    // type"), empty while rows show.
    QString message() const;
    QString chosenLabel() const { return m_chosen; }
    QStringList tickedLabels() const { return m_ticked; }

private:
    void rebuild();
    void clearRows();
    void onRadio(const QString& label);
    void onTick(std::size_t row, const QString& label, bool ticked);

    QString m_type;
    std::int64_t m_noOfOptions = 0;
    QStringList m_labels;
    AnswersCallback m_onChange;

    // One tick flag per option row that can show (never more than kMaxRows are kept).
    std::vector<bool> m_checkboxValues;
    QString m_chosen;
    QStringList m_ticked;

    QVBoxLayout* m_column;
    QLabel* m_message;
    QButtonGroup* m_radios;
    std::vector<QAbstractButton*> m_rows;
};

} // namespace ulvo

#pragma once

#include "base/action.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ulvo {

// The question composer's own state, alive while its dialog is open.
struct QuestionGenerateAppState {
    QString questionType; // "poll", "mcq" or "tf"; empty until chosen
    QString questionTypeError;
    std::int64_t questionNo = 0;
    QString questionNoError;
    std::optional<std::int64_t> time = 0; // seconds; none while the field holds no number
    QString timeError;
    std::optional<std::int64_t> noOfOptions = 4;
    QString noOfOptionsError;
    QStringList correctAnswers;
    QStringList dropdownItem; // the option labels
    QString correctAnswersError;

    bool operator==(const QuestionGenerateAppState&) const = default;
    QString toString() const;
};

namespace questiongenerate {
struct UpdateQuestionType {
    QString value;
};
struct UpdateQuestionTypeError {
    QString value;
};
struct UpdateTime {
    std::optional<std::int64_t> value;
};
struct UpdateTimeError {
    QString value;
};
struct UpdateNoOfOptions {
    std::optional<std::int64_t> value;
};
struct UpdateNoOfOptionsError {
    QString value;
};
struct UpdateCorrectAnswers {
    QStringList value;
};
struct UpdateCorrectAnswersError {
    QString value;
};
struct Updatedropdown {
    QStringList value;
};
} // namespace questiongenerate

// Another question type or number of options empties the chosen answers: answers chosen for
// other rows never go out with the question.
QuestionGenerateAppState questionGenerateStateReducer(const QuestionGenerateAppState& state,
                                                      const Action& action);

} // namespace ulvo

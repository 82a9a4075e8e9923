/*
 * Fills in the option labels and sends the finished question, as two thunks that read the store
 * when they run. New labels and failed checks go back to the store as actions; a question that
 * passes leaves through the sender, whose answer decides whether the dialog closes. Both hold the
 * dialog's widget through a QPointer, because the answer may come after the widget is gone.
 */
#include "widget/popups/questionGenerate/question_generate_actions.h"

#include "base/logging.h"
#include "base/ui/issue_toast.h"
#include "navigation/navigator.h"
#include "utils/ui/toaster.h"
#include "widget/inputField/question_option.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace ulvo {

namespace {

using QuestionStore = Store<QuestionGenerateAppState>;

// A destroyed widget reads as null here, so an answer that arrives after the dialog was closed
// does nothing.
void closeDialog(const QPointer<QWidget>& context)
{
    if (!context)
        return;
    if (Navigator* nav = Navigator::of(context))
        nav->removeRouteOf(context);
}

} // namespace

Thunk<QuestionGenerateAppState> updateDropdownItems(QWidget* context, QString optionsText)
{
    return [context = QPointer<QWidget>(context),
            optionsText = std::move(optionsText)](std::shared_ptr<QuestionStore> store) {
        try {
            const QString type = store->state().questionType;
            if (type.isEmpty() || optionsText.isEmpty())
                return;
            if (type == QStringLiteral("mcq") || type == QStringLiteral("poll")) {
                // Text that is not a number counts as 0 options: "4" leads to optionLetters(4),
                // "abc" to optionLetters(0).
                bool ok = false;
                const std::int64_t n = optionsText.toLongLong(&ok);
                store->dispatch(questiongenerate::Updatedropdown{optionLetters(ok ? n : 0)});
            } else {
                // Types other than "mcq" and "poll" end up here, and the number in the text plays
                // no part.
                store->dispatch(questiongenerate::Updatedropdown{trueFalseLabels()});
            }
        } catch (const std::exception& e) {
            qCWarning(lcUi).noquote() << "Option labels failed:" << e.what();
            // Looked up before the dialog closes, while the widget can still name its window.
            const QPointer<QWidget> toastAt = context ? context->window() : nullptr;
            closeDialog(context);
            showToast(toastAt, kTryAgain, ToastKind::Error);
        }
    };
}

Thunk<QuestionGenerateAppState> questionGenerateapi(QWidget* context, QuestionSender sender)
{
    return [context = QPointer<QWidget>(context),
            sender = std::move(sender)](std::shared_ptr<QuestionStore> store) {
        using namespace questiongenerate;
        // A copy, so the checks and the question built below work on the same values.
        const QuestionGenerateAppState s = store->state();
        if (s.questionType.isEmpty()) {
            store->dispatch(UpdateQuestionTypeError{QStringLiteral("Please select question type")});
            return;
        }
        // An emptied field and a typed 0 are refused alike; the dereference is reached only when
        // there is a number.
        if (!s.noOfOptions || *s.noOfOptions == 0) {
            store->dispatch(
                UpdateNoOfOptionsError{QStringLiteral("Please enter number of options")});
            return;
        }
        if (!s.time || *s.time == 0) {
            store->dispatch(UpdateTimeError{QStringLiteral("Please enter time")});
            return;
        }
        // The limit itself is allowed: 100 passes, 101 stops here.
        if (*s.time > 100) {
            store->dispatch(
                UpdateTimeError{QStringLiteral("Time should not greater then 100 sec")});
            return;
        }
        if (s.correctAnswers.isEmpty()) {
            store->dispatch(
                UpdateCorrectAnswersError{QStringLiteral("Please choose correct answer")});
            return;
        }
        try {
            PollDataModel poll;
            poll.correctAnswers = s.correctAnswers;
            poll.noOfOptions = *s.noOfOptions;
            poll.questionNo = 1;
            poll.time = *s.time;
            poll.questionId = QString(); // the server gives the question its id
            poll.type = s.questionType;
            // With no sender there is no answer to wait for, so the dialog closes at once.
            if (!sender) {
                closeDialog(context);
                return;
            }
            // The callback captures the guarded widget and not the store, so the sender may keep
            // it beyond the dialog's life.
            sender(poll, [context](bool sent) {
                if (sent)
                    closeDialog(context);
            });
        } catch (const std::exception& e) {
            // Reached when the sender throws during the call itself; this path leaves the dialog
            // open for another try.
            qCWarning(lcUi).noquote() << "Handing over the question failed:" << e.what();
            showToast(context, kTryAgain, ToastKind::Error);
        }
    };
}

} // namespace ulvo

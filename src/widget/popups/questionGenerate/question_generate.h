#pragma once

#include "base/ui/base.h"
#include "widget/button/progress_button.h"
#include "widget/popups/questionGenerate/question_generate_actions.h"
#include "widget/popups/questionGenerate/question_generate_redux.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class Dropdown;
class QuestionOption;
class TextFieldDefault;

// The teacher's question composer "Polls/MCQ/TF": type, answering time, number of options and
// the correct answers. "Send" hands a checked question to the callback and closes the dialog;
// with a sender, "Send" turns into an indicator until the sender says how it went, and a
// question that did not go out leaves the dialog open with its entries. The cross or a tap
// outside closes it and sends nothing. Every opening starts afresh.
//
//   nav->showDialog(QuestionGenerate::getScreen(generatePoll), {.dismissible = true});
class QuestionGenerate : public StoreScreen<QuestionGenerateAppState> {
    Q_OBJECT
public:
    // The dialog's content under a store of its own.
    static QWidget* getScreen(QuestionCallback callback);
    static QWidget* getScreen(QuestionSender sender);
    // Into the store of the dialog that holds `context`.
    static void dispatch(const QWidget* context, const Action& action);

    // "Send": sends the question to the class (the name is older than the dialog).
    void createAssignment();
    // The option control's report of the chosen answers.
    void updateCorrectAnswerArray(const QStringList& list);

    Dropdown* typeField() const { return m_type; }
    TextFieldDefault* timeField() const { return m_time; }
    // Null while hidden (True/False).
    TextFieldDefault* optionsField() const { return m_options; }
    // Null while there are no labels.
    QuestionOption* optionControl() const { return m_optionControl; }
    QLabel* answersTitle() const { return m_answersTitle; }
    QLabel* answersError() const { return m_answersError; }
    ProgressButton* sendButton() const { return m_send; }
    QToolButton* closeButton() const { return m_close; }

protected:
    void attach(const std::shared_ptr<Store<QuestionGenerateAppState>>& store) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    explicit QuestionGenerate(QuestionSender sender);
    void render(const QuestionGenerateAppState& s);
    void onTypeChosen(const QString& type);
    void onOptionsTyped(const QString& text);
    void onTimeTyped(const QString& text);
    void closeDialog();
    void sizeSendButton();

    QuestionSender m_sender;
    std::weak_ptr<Store<QuestionGenerateAppState>> m_store;
    QPointer<QWidget> m_watchedWindow;

    QToolButton* m_close = nullptr;
    Dropdown* m_type = nullptr;
    TextFieldDefault* m_time = nullptr;
    QVBoxLayout* m_optionsSlot = nullptr;
    TextFieldDefault* m_options = nullptr;
    QLabel* m_answersTitle = nullptr;
    QLabel* m_answersError = nullptr;
    QVBoxLayout* m_controlSlot = nullptr;
    QuestionOption* m_optionControl = nullptr;
    ProgressButton* m_send = nullptr;
};

} // namespace ulvo

#pragma once

#include "base/ui/base.h"
#include "widget/popups/studentSuggestion/student_suggestion_redux.h"

class QLabel;
class QScrollArea;
class QToolButton;

namespace ulvo {

class ProgressButton;
class TextFieldWithoutSuffix;

// The student's suggestion to the institute: a free text sent with "Submit", with the student's
// name and e-mail address.
class StudentSuggestion : public StoreScreen<StudentSuggestionAppState> {
    Q_OBJECT
public:
    // The dialog under a store of its own; the caller shows it as a dialog.
    static QWidget* getScreen();

    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }
    TextFieldWithoutSuffix* suggestionField() const { return m_field; }
    ProgressButton* submitButton() const { return m_submit; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void attach(const std::shared_ptr<Store<StudentSuggestionAppState>>& store) override;

private:
    StudentSuggestion();

    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    TextFieldWithoutSuffix* m_field = nullptr;
    ProgressButton* m_submit = nullptr;
};

} // namespace ulvo

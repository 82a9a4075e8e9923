#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QScrollArea;

namespace ulvo {

class ProgressButton;

// The page both forms stand on: centred, scrollable, 30 % of a wide window. Both forms work
// with the root store and attach to it when first shown.
class FormPage : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit FormPage(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QWidget* m_form = nullptr;
};

// The sign-in form. It stands without the page frame.
class LoginScreen : public FormPage {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

    QLineEdit* emailField() const { return m_email; }
    QLineEdit* passwordField() const { return m_password; }
    QToolButton* eyeButton() const { return m_eye; }
    ProgressButton* loginButton() const { return m_login; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const LoginAppState& state);

    QLineEdit* m_email = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_eye = nullptr;
    ProgressButton* m_login = nullptr;
};

// The password reminder form. It stands without the page frame.
class ForgotPasswordScreen : public FormPage {
    Q_OBJECT
public:
    explicit ForgotPasswordScreen(QWidget* parent = nullptr);

    QLineEdit* emailField() const { return m_email; }
    ProgressButton* submitButton() const { return m_submit; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    QLineEdit* m_email = nullptr;
    ProgressButton* m_submit = nullptr;
};

} // namespace ulvo

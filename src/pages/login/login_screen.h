#pragma once

#include "redux/app_state.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QScrollArea;

namespace ulvo {

class ProgressButton;

// The sign-in form. It stands without the page frame.
class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

    QLineEdit* emailField() const { return m_email; }
    QLineEdit* passwordField() const { return m_password; }
    QToolButton* eyeButton() const { return m_eye; }
    ProgressButton* loginButton() const { return m_login; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render(const LoginAppState& state);
    void attach();

    QWidget* m_form = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_eye = nullptr;
    ProgressButton* m_login = nullptr;
    bool m_attached = false;
};

// The password reminder form. It stands without the page frame.
class ForgotPasswordScreen : public QWidget {
    Q_OBJECT
public:
    explicit ForgotPasswordScreen(QWidget* parent = nullptr);

    QLineEdit* emailField() const { return m_email; }
    ProgressButton* submitButton() const { return m_submit; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void attach();

    QWidget* m_form = nullptr;
    QLineEdit* m_email = nullptr;
    ProgressButton* m_submit = nullptr;
    bool m_attached = false;
};

} // namespace ulvo

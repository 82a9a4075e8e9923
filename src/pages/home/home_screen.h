#pragma once

#include "apiservices/models/login/login_response_model.h"

#include <QLabel>
#include <QWidget>

namespace ulvo {

// The first page of a signed-in user; its checks and the two role homes come with their issue.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(LoginResponseModelResult profile, QWidget* parent = nullptr);
    const LoginResponseModelResult& profile() const { return m_profile; }

private:
    LoginResponseModelResult m_profile;
};

} // namespace ulvo

#pragma once

#include "apiservices/models/login/login_response_model.h"
#include "navigation/navigator.h"
#include "platform/timer_source.h"
#include "redux/AppState.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

namespace ulvo {

class Splash;

// The root screen: restores the stored profile and chooses the first screen on every rebuild
// and every change of the window's width.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(std::shared_ptr<AppStore> store, QWidget* parent = nullptr);
    ~MyApp() override;

    Navigator* navigator() const { return m_navigator; }
    const LoginResponseModelResult& profile() const { return m_profile; }

    // Loads the stored profile into this screen and the root store (started on creation).
    void _loadUserData();

signals:
    void profileLoaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<AppStore> m_store;
    Navigator* m_navigator = nullptr;
    LoginResponseModelResult m_profile;
    class FirstScreen;
    QPointer<FirstScreen> m_first;
};

// The narrow window's opening: the logo grows in (800 ms), and 3 s later the splash replaces
// its own route with the screen chosen when the entrance ended, sliding up from the bottom.
class Splash : public QWidget {
    Q_OBJECT
public:
    using NextScreen = std::function<QWidget*()>;
    // `chooseNext` is asked once, when the entrance ends.
    Splash(std::function<NextScreen()> chooseNext, QWidget* parent = nullptr);

    static constexpr std::chrono::milliseconds kEntrance{800};
    static constexpr std::chrono::milliseconds kHold{3000};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void start();
    void finishEntrance();
    void replaceSelf();

    std::function<NextScreen()> m_chooseNext;
    NextScreen m_next;
    QWidget* m_box = nullptr;
    QLabel* m_logo = nullptr;
    std::unique_ptr<TimerSource::Handle> m_timer;
    double m_boxProgress = 0;
    double m_logoProgress = 0;
};

} // namespace ulvo

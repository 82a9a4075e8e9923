#pragma once

#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/login/login_actions.h"
#include "platform/key_value_store.h"
#include "platform/timer_source.h"
#include "support/fake_backend.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"

#include <QLabel>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace ulvo::test {

inline LoginResponseModelResult signedInUser(std::int64_t userType = 0,
                                             const QString& name = QStringLiteral("Asha"))
{
    LoginResponseModelResult p;
    p.id = QStringLiteral("7");
    p.name = name;
    p.email = QStringLiteral("asha@example.com");
    p.mobile = QStringLiteral("9876543210");
    p.token = QStringLiteral("tok-7");
    p.user_type = userType;
    return p;
}

// The client's window over a local backend with a user signed in: pages are pushed in their
// frame, toasts stay until read (time stands still).
class SignedInWindow {
public:
    explicit SignedInWindow(int width = 1000, const LoginResponseModelResult& user = signedInUser())
        : w(width)
    {
        signIn(user);
    }
    ~SignedInWindow()
    {
        // Pages go before the backend and the layers they use.
        w.navigator()->pushAndRemoveUntil(new QWidget);
        settleEvents();
    }

    void signIn(const LoginResponseModelResult& user)
    {
        w.store->dispatch(userdata::UpdateUserData{user});
        settleEvents();
    }
    void signOut() { resetSession(w.store); }

    // Pushes the page in its frame over the current one.
    template <typename W> W* push(W* page)
    {
        pushWithoutAnimation(w.navigator()->topContent(), page);
        settleEvents();
        return page;
    }

    // Shows a dialog over the current page; its route id.
    Navigator::RouteId showDialog(QWidget* content)
    {
        const Navigator::RouteId id = w.navigator()->showDialog(content);
        settleEvents();
        return id;
    }

    QStringList toasts() const { return ToastHost::of(&w.window)->visibleTexts(); }
    // The visible toasts as "kind: text", oldest first.
    QStringList toastsWithKind() const
    {
        QStringList out;
        for (const QLabel* t : ToastHost::of(&w.window)->visibleToasts())
            out << t->property("kind").toString() + QStringLiteral(": ") + t->text();
        return out;
    }
    const std::vector<Navigator::Route>& routes() const { return w.navigator()->routes(); }

    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    FakeBackend backend;
    BackendHosts hosts{backend};
    AppWindow w;
};

} // namespace ulvo::test

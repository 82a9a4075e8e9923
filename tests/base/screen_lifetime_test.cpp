#include "base/store.h"
#include "base/task.h"
#include "base/ui/base.h"
#include "support/wait.h"

#include <QCoroTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace ulvo {
namespace {

struct Loaded {
    QString text;
    bool done = false;
};
namespace lifetime {
struct SetText {
    QString value;
};
} // namespace lifetime

Loaded loadedReducer(const Loaded& s, const Action& a)
{
    if (const auto* t = a.action_cast<lifetime::SetText>())
        return Loaded{t->value, true};
    return s;
}

// A loading step that outlives its screen: it waits, then dispatches and touches the label.
QCoro::Task<> slowLoad(std::shared_ptr<Store<Loaded>> store, QPointer<QLabel> label, bool* finished)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(30));
    co_await timer;
    store->dispatch(lifetime::SetText{QStringLiteral("loaded")});
    if (label)
        label->setText(QStringLiteral("loaded"));
    *finished = true;
}

TEST(ScreenLifetime, ScreenClosedWhileItsThunkAwaitsIsHarmless)
{
    bool finished = false;
    std::weak_ptr<Store<Loaded>> weakStore;
    {
        auto* label = new QLabel;
        auto* screen = getBaseScreen<Loaded>(loadedReducer, Loaded{}, label);
        weakStore = screen->store();
        connectStore(screen->store(), label, [label](const Loaded& s) { label->setText(s.text); });
        QPointer<QLabel> guard(label);
        screen->store()->dispatch(Thunk<Loaded>(
            [guard, &finished](auto store) { fireAndForget(slowLoad(store, guard, &finished)); }));
        delete screen; // the user leaves the screen before the answer comes
    }
    EXPECT_FALSE(weakStore.expired()); // the running step still holds the store
    // ...and lets it go when it ends.
    ASSERT_TRUE(test::waitUntil([&] { return weakStore.expired(); }));
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace ulvo

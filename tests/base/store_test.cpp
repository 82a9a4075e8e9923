/*
 * Checks how a store handles a dispatch and how screens share their store with child widgets. A
 * plain action passes through the middleware to the reducer, and changed is emitted; a thunk is
 * run with the store instead and may dispatch actions of its own. The BaseScreen tests open
 * screens with the same reducer and check which store a dispatch from a widget reaches.
 */
#include "base/store.h"
#include "base/ui/base.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

struct Counter {
    int value = 0;
    bool operator==(const Counter&) const = default;
};

namespace first {
// Has a twin of the same name and layout in the other namespace, so only the type itself can tell
// the two actions apart.
struct Add {
    int by;
};
} // namespace first
namespace second {
struct Add {
    int by;
};
} // namespace second

// Returns a changed copy for its own action and an equal state for every other one.
Counter counterReducer(const Counter& s, const Action& action)
{
    if (const auto* a = action.action_cast<first::Add>()) {
        auto next = s;
        next.value += a->by;
        return next;
    }
    return s;
}

TEST(Store, ReducesOwnActionsOnlyAndNotifiesEveryDispatch)
{
    auto store = Store<Counter>::create(counterReducer, Counter{});
    QSignalSpy spy(store.get(), &StoreBase::changed);
    store->dispatch(first::Add{2});
    store->dispatch(second::Add{5}); // same name, other module: not ours
    EXPECT_EQ(store->state().value, 2);
    // The foreign action left the value at 2 but still emitted the signal, so listeners cannot
    // take changed to mean that the state differs.
    EXPECT_EQ(spy.count(), 2);
}

TEST(Store, ThunkRunsWithTheStoreAndNeverReachesTheReducer)
{
    int reduced = 0;
    auto store = Store<Counter>::create(
        [&reduced](const Counter& s, const Action& a) {
            // Counts every action that gets as far as the reducer. The thunk must not, so only the
            // Add it dispatches makes the count 1.
            ++reduced;
            return counterReducer(s, a);
        },
        Counter{});
    std::shared_ptr<Store<Counter>> seen;
    store->dispatch(Thunk<Counter>([&seen](std::shared_ptr<Store<Counter>> s) {
        seen = s;
        s->dispatch(first::Add{3});
    }));
    EXPECT_EQ(seen, store);
    EXPECT_EQ(reduced, 1);
    EXPECT_EQ(store->state().value, 3);
}

TEST(Store, ThunkThatThrowsIsContained)
{
    auto store = Store<Counter>::create(counterReducer, Counter{});
    EXPECT_NO_THROW(store->dispatch(
        Thunk<Counter>([](std::shared_ptr<Store<Counter>>) { throw std::runtime_error("boom"); })));
}

TEST(Store, MiddlewareSeesActionsInOrderBeforeTheReducer)
{
    std::vector<int> seen;
    auto recorder = [&seen](const std::shared_ptr<Store<Counter>>&, const Action& a,
                            const Store<Counter>::Next& next) {
        if (const auto* add = a.action_cast<first::Add>())
            seen.push_back(add->by);
        // Without this call the action would stop here and the reducer would not see it.
        next(a);
    };
    auto store = Store<Counter>::create(counterReducer, Counter{},
                                        {Store<Counter>::thunkMiddleware(), recorder});
    store->dispatch(first::Add{1});
    // The inner Add passes through the middleware again like any other action, hence 1 then 4
    // recorded and a sum of 5.
    store->dispatch(Thunk<Counter>([](auto s) { s->dispatch(first::Add{4}); }));
    EXPECT_EQ(seen, (std::vector<int>{1, 4}));
    EXPECT_EQ(store->state().value, 5);
}

TEST(BaseScreen, TwoOpensGetIndependentStores)
{
    auto* a = getBaseScreen<Counter>(counterReducer, Counter{}, new QLabel);
    auto* b = getBaseScreen<Counter>(counterReducer, Counter{}, new QLabel);
    EXPECT_TRUE(baseDispatch<Counter>(a->child(), first::Add{7}));
    EXPECT_EQ(a->store()->state().value, 7);
    EXPECT_EQ(b->store()->state().value, 0);
    EXPECT_NE(a->store(), b->store());
    delete a;
    delete b;
}

TEST(BaseScreen, DispatchWithoutProviderOfThatTypeDispatchesNothing)
{
    struct Other {
        int x = 0;
    };
    auto* screen = getBaseScreen<Counter>(counterReducer, Counter{}, new QLabel);
    EXPECT_FALSE(baseDispatch<Other>(screen->child(), Action(first::Add{1})));
    // Has no parent at all, whereas the case above has a screen that provides another state type.
    QLabel orphan;
    EXPECT_FALSE(baseDispatch<Counter>(&orphan, Action(first::Add{1})));
    EXPECT_EQ(screen->store()->state().value, 0);
    delete screen;
}

TEST(BaseScreen, ConnectorRendersNowAndOnEveryChangeWhileReceiverLives)
{
    auto* screen = getBaseScreen<Counter>(counterReducer, Counter{}, new QLabel);
    auto* label = static_cast<QLabel*>(screen->child());
    int renders = 0;
    connectStore(screen->store(), label, [label, &renders](const Counter& c) {
        ++renders;
        label->setText(QString::number(c.value));
    });
    screen->store()->dispatch(first::Add{2});
    EXPECT_EQ(label->text(), QStringLiteral("2"));
    // One render on connecting and one for the dispatch.
    EXPECT_EQ(renders, 2);
    // This copy keeps the store alive after the screen is gone. The label goes with the screen, so
    // a render now would use a dangling pointer.
    auto store = screen->store();
    delete screen;
    store->dispatch(first::Add{1}); // receiver gone: no render
    EXPECT_EQ(renders, 2);
}

} // namespace
} // namespace ulvo

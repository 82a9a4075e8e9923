#include "base/store.h"
#include "base/ui/base.h"
#include "base/ui/retire.h"
#include "navigation/page_moves.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

struct Shelf {
    int loads = 0;
    int other = 0;
    bool operator==(const Shelf&) const = default;
};
namespace shelf {
struct Loaded {};
struct Touch {};
} // namespace shelf

Shelf shelfReducer(const Shelf& s, const Action& a)
{
    auto next = s;
    if (a.is<shelf::Loaded>())
        ++next.loads;
    if (a.is<shelf::Touch>())
        ++next.other;
    return next;
}

// A screen with a store of its own that loads when it opens: the load is a thunk dispatched
// from the attach hook, and the render only shows.
class ShelfScreen : public StoreScreen<Shelf> {
public:
    ShelfScreen()
    {
        setObjectName(QStringLiteral("ShelfScreen"));
        auto* layout = new QVBoxLayout(this);
        m_text = new QLabel(this);
        layout->addWidget(m_text);
    }

    static StoreProvider<Shelf>* getScreen()
    {
        return getBaseScreen<Shelf>(shelfReducer, Shelf{}, new ShelfScreen);
    }

    int attaches = 0;
    int renders = 0;
    bool rootAtAttach = false;

protected:
    void attach(const std::shared_ptr<Store<Shelf>>& store) override
    {
        ++attaches;
        rootAtAttach = findStore<AppState>(this) != nullptr;
        connectStore(store, this, [this](const Shelf& s) {
            ++renders;
            m_text->setText(QString::number(s.loads));
        });
        store->dispatch(Thunk<Shelf>([](auto s) { s->dispatch(shelf::Loaded{}); }));
    }

private:
    QLabel* m_text = nullptr;
};

// A screen of the root store.
class RootScreen : public StoreScreen<AppState> {
public:
    int attaches = 0;
    std::shared_ptr<AppStore> attachedTo;

protected:
    void attach(const std::shared_ptr<AppStore>& store) override
    {
        ++attaches;
        attachedTo = store;
    }
};

class AttachHook : public ::testing::Test {
protected:
    test::ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    test::AppWindow w{1000};
};

TEST_F(AttachHook, AScreenLoadsOnceWhenItOpensUnderItsStoreNotOnLaterRenders)
{
    auto* provider = ShelfScreen::getScreen();
    auto* screen = static_cast<ShelfScreen*>(provider->child());
    EXPECT_EQ(screen->attaches, 0); // made, not yet opened
    EXPECT_EQ(provider->store()->state().loads, 0);

    pushWithoutAnimation(w.navigator()->topContent(), provider);
    test::settleEvents();
    EXPECT_EQ(screen->attaches, 1);
    EXPECT_TRUE(screen->rootAtAttach); // it stands in the window: the user is reachable
    EXPECT_EQ(provider->store()->state().loads, 1);

    // Renders, and a page pushed over it and popped again, start no second load.
    for (int i = 0; i < 3; ++i)
        provider->store()->dispatch(shelf::Touch{});
    pushWithoutAnimation(provider, new QLabel);
    test::settleEvents();
    ASSERT_FALSE(screen->isVisible());
    w.navigator()->pop();
    test::settleEvents();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->renders, 5);
    EXPECT_EQ(screen->attaches, 1);
    EXPECT_EQ(provider->store()->state().loads, 1);
}

TEST_F(AttachHook, TwoOpensAreTwoScreensThatLoadOnceEach)
{
    auto* first = ShelfScreen::getScreen();
    auto* second = ShelfScreen::getScreen();
    pushWithoutAnimation(w.navigator()->topContent(), first);
    test::settleEvents();
    pushWithoutAnimation(first, second);
    test::settleEvents();
    EXPECT_EQ(first->store()->state().loads, 1);
    EXPECT_EQ(second->store()->state().loads, 1);
}

TEST_F(AttachHook, ARootStoreScreenAttachesToTheRootStoreWhenShown)
{
    auto* screen = new RootScreen;
    screen->show(); // on its own: no store above, so nothing to attach to
    test::settleEvents();
    EXPECT_EQ(screen->attaches, 0);
    screen->hide();

    pushWithoutAnimation(w.navigator()->topContent(), screen);
    test::settleEvents();
    EXPECT_EQ(screen->attaches, 1);
    EXPECT_EQ(screen->attachedTo, w.store);
}

TEST_F(AttachHook, AScreenRetiredFromItsPageGoesWithoutTouchingItselfAfterwards)
{
    // A retired view goes through deleteLater: the screen's own event handler runs the deletion,
    // so it must read nothing of itself once that returns (the sanitizer build reports it).
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* provider = ShelfScreen::getScreen();
    QPointer<QWidget> screen = provider->child();
    layout->addWidget(provider);
    pushWithoutAnimation(w.navigator()->topContent(), page);
    test::settleEvents();
    ASSERT_TRUE(static_cast<ShelfScreen*>(screen.data())->isAttached());

    QPointer<QWidget> view = screen.data();
    retire(provider->layout(), view);
    test::settleEvents();
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(provider->store()->state().loads, 1);
}

} // namespace
} // namespace ulvo

#include "base/store.h"
#include "base/ui/base.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace ulvo {
namespace {

// Two slices side by side, as the root store holds them.
struct Search {
    QString keyword;
    bool operator==(const Search&) const = default;
};
struct Peers {
    int count = 0;
    bool operator==(const Peers&) const = default;
};
struct TwoSlices {
    Search search;
    Peers peers;
    bool operator==(const TwoSlices&) const = default;
};

namespace slices {
struct SetKeyword {
    QString value;
};
struct SetCount {
    int value;
};
struct Nothing {};
} // namespace slices

TwoSlices twoSlicesReducer(const TwoSlices& s, const Action& a)
{
    auto next = s;
    if (const auto* k = a.action_cast<slices::SetKeyword>())
        next.search.keyword = k->value;
    if (const auto* c = a.action_cast<slices::SetCount>())
        next.peers.count = c->value;
    return next;
}

std::shared_ptr<Store<TwoSlices>> twoSliceStore()
{
    return Store<TwoSlices>::create(twoSlicesReducer, TwoSlices{});
}

TEST(ConnectStore, RendersOneSliceOnlyWhenThatSliceChanges)
{
    auto store = twoSliceStore();
    QLabel field;
    std::vector<QString> rendered;
    connectStore(
        store, &field, [](const TwoSlices& s) { return s.search; },
        [&](const Search& s) { rendered.push_back(s.keyword); });
    EXPECT_EQ(rendered, std::vector<QString>{QString()}); // at once

    store->dispatch(slices::SetCount{3});    // another slice
    store->dispatch(slices::Nothing{});      // no reducer handles it
    store->dispatch(slices::SetKeyword{""}); // the same value again
    EXPECT_EQ(rendered.size(), 1u);

    store->dispatch(slices::SetKeyword{QStringLiteral("asha")});
    EXPECT_EQ(rendered, (std::vector<QString>{QString(), QStringLiteral("asha")}));
    store->dispatch(slices::SetCount{4});
    EXPECT_EQ(rendered.size(), 2u);
}

TEST(ConnectStore, SelectorMayPickSeveralFieldsAndTheWholeStateFormStillRendersEveryDispatch)
{
    auto store = twoSliceStore();
    QLabel label;
    int selective = 0;
    int whole = 0;
    connectStore(
        store, &label,
        [](const TwoSlices& s) { return std::make_tuple(s.search.keyword, s.peers.count); },
        [&](const auto&) { ++selective; });
    connectStore(store, &label, [&](const TwoSlices&) { ++whole; });
    store->dispatch(slices::Nothing{});
    store->dispatch(slices::SetCount{1});
    store->dispatch(slices::SetKeyword{QStringLiteral("a")});
    EXPECT_EQ(selective, 3); // now, the count, the keyword
    EXPECT_EQ(whole, 4);     // now and after each of the three
}

TEST(ConnectStore, AReceiverDeletedDuringADispatchIsNotCalled)
{
    auto store = twoSliceStore();
    QLabel first;
    auto* second = new QLabel;
    QPointer<QLabel> secondAlive(second);
    int secondRenders = 0;
    // The first render closes the second screen, as a page replacement would.
    connectStore(
        store, &first, [](const TwoSlices& s) { return s.peers; },
        [&](const Peers& p) {
            if (p.count > 0)
                delete secondAlive.data();
        });
    connectStore(
        store, second, [](const TwoSlices& s) { return s.peers; },
        [&](const Peers&) { ++secondRenders; });
    ASSERT_EQ(secondRenders, 1);

    store->dispatch(slices::SetCount{1});
    EXPECT_TRUE(secondAlive.isNull());
    EXPECT_EQ(secondRenders, 1);
    store->dispatch(slices::SetCount{2});
    EXPECT_EQ(secondRenders, 1);
}

TEST(ConnectStore, ARenderThatDispatchesLeavesTheLatestValueShown)
{
    auto store = twoSliceStore();
    QLabel label;
    std::vector<int> rendered;
    // The render clamps the count, dispatching again from inside the dispatch.
    connectStore(
        store, &label, [](const TwoSlices& s) { return s.peers.count; },
        [&](int count) {
            rendered.push_back(count);
            if (count > 10)
                store->dispatch(slices::SetCount{10});
        });
    store->dispatch(slices::SetCount{12});
    EXPECT_EQ(rendered, (std::vector<int>{0, 12, 10}));
    store->dispatch(slices::SetCount{10});
    EXPECT_EQ(rendered.size(), 3u);
}

TEST(ConnectStore, AReferenceSelectorRendersItsOwnCopyAndOnlyOnChange)
{
    auto store = twoSliceStore();
    QLabel label;
    std::vector<QString> rendered;
    connectStore(
        store, &label, [](const TwoSlices& s) -> const auto& { return s.search; },
        [&](const Search& s) {
            rendered.push_back(s.keyword);
            if (s.keyword == QStringLiteral("asha")) {
                store->dispatch(slices::SetKeyword{QStringLiteral("again")});
                rendered.push_back(s.keyword); // still the value this render was given
            }
        });
    store->dispatch(slices::SetKeyword{QStringLiteral("asha")});
    EXPECT_EQ(rendered, (std::vector<QString>{QString(), QStringLiteral("asha"),
                                              QStringLiteral("again"), QStringLiteral("asha")}));
    store->dispatch(slices::SetCount{1});
    store->dispatch(slices::SetKeyword{QStringLiteral("again")});
    EXPECT_EQ(rendered.size(), 4u);
}

// A field by reference and a value made on the spot: the render gets its own copy of both,
// also while a dispatch inside it changes the field, and runs only when one of them changed.
TEST(ConnectStore, SelectedPartsRenderTheirOwnCopiesAndOnlyOnChange)
{
    auto store = twoSliceStore();
    QLabel label;
    std::vector<std::tuple<QString, bool>> rendered;
    connectStore(
        store, &label,
        [](const TwoSlices& s) { return selectedParts(s.search.keyword, s.peers.count > 1); },
        [&](const std::tuple<QString, bool>& parts) {
            rendered.push_back(parts);
            if (std::get<0>(parts) == QStringLiteral("asha")) {
                store->dispatch(slices::SetKeyword{QStringLiteral("again")});
                rendered.push_back(parts);
            }
        });
    store->dispatch(slices::SetKeyword{QStringLiteral("asha")});
    store->dispatch(slices::SetCount{1}); // the flag stays false
    store->dispatch(slices::SetCount{2});
    store->dispatch(slices::SetCount{3});
    const std::vector<std::tuple<QString, bool>> expected = {
        {QString(), false},
        {QStringLiteral("asha"), false},
        {QStringLiteral("again"), false},
        {QStringLiteral("asha"), false},
        {QStringLiteral("again"), true},
    };
    EXPECT_EQ(rendered, expected);
}

TEST(ConnectStore, ScreensBoundDuringARenderJoinTheNextNotificationAndNoneIsSkipped)
{
    auto store = twoSliceStore();
    QLabel opener;
    std::vector<std::unique_ptr<QLabel>> opened;
    int before = 0;
    int after = 0;
    int added = 0;
    connectStore(
        store, &opener, [](const TwoSlices& s) { return s.peers.count; },
        [&](int count) {
            ++before;
            if (count != 1)
                return;
            // Enough new bindings to make the list reallocate its index, then a dispatch from
            // inside the running notification.
            for (int i = 0; i < 300; ++i) {
                opened.push_back(std::make_unique<QLabel>());
                connectStore(
                    store, opened.back().get(), [](const TwoSlices& s) { return s.search; },
                    [&](const Search&) { ++added; });
            }
            store->dispatch(slices::SetKeyword{QStringLiteral("x")});
        });
    // Screens bound after the opener, more than one block of the list holds.
    std::vector<std::unique_ptr<QLabel>> later;
    for (int i = 0; i < 30; ++i) {
        later.push_back(std::make_unique<QLabel>());
        connectStore(
            store, later.back().get(), [](const TwoSlices& s) { return s.peers.count; },
            [&](int) { ++after; });
    }
    store->dispatch(slices::SetCount{1});
    EXPECT_EQ(before, 2);      // now, and the count
    EXPECT_EQ(after, 2 * 30);  // now, and the count: every screen after the opener is reached
    EXPECT_EQ(added, 2 * 300); // each at once, and on the inner notification's keyword
}

} // namespace
} // namespace ulvo

#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/widget/library_lecture_widget.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

#include <memory>
#include <utility>
#include <vector>

namespace ulvo {

// A topic's page of the library: the topic's cards in the searchable grid "Topic (<name>)",
// beside the upcoming-classes panel in a wide window. It loads when first shown and again each
// time the window crosses 600 pixels. The lecture and the solo class pages differ only in their
// state, its list of cards and the load that fills it.
template <typename State> class LibraryTopicScreen : public StoreScreen<State> {
public:
    // Dispatches into the store of the page that holds `context`.
    static void dispatch(QWidget* context, const Action& action)
    {
        baseDispatch<State>(context, action);
    }

    LibraryLectureWidget* lectureList() const { return m_list; }

protected:
    using Cards = std::vector<LectureCardModel> State::*;
    using Fetch = Thunk<State> (*)(QWidget*, LoadTicket);

    LibraryTopicScreen(LibraryLectureWidget::Kind kind, Cards cards, Fetch fetch)
        : m_cards(cards)
        , m_fetch(fetch)
    {
        m_list = new LibraryLectureWidget(titleFor(QString()), {}, kind);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        m_list->followLoads(m_loads);
        column->addWidget(upcomingContentPage(m_list));
    }

    // The page of the topic card (its `id` and `name`) under a new store of its own.
    static QWidget* screenFor(typename Store<State>::Reducer reducer, const ULVOCardModel& topic,
                              LibraryTopicScreen* page)
    {
        State initial;
        initial.selectedtopic = topic;
        return getBaseScreen<State>(std::move(reducer), std::move(initial), page);
    }

    void attach(const std::shared_ptr<Store<State>>& store) override
    {
        connectStore(
            store, this, [](const State& s) -> const auto& { return s.selectedtopic.name; },
            [this](const QString& name) { m_list->setTitle(titleFor(name)); });
        connectStore(
            store, this, [cards = m_cards](const State& s) -> const auto& { return s.*cards; },
            [this](const std::vector<LectureCardModel>& lectures) {
                m_list->setLectures(lectures);
            });
        store->dispatch(m_fetch(this, m_loads.next(this)));
        // Each switch of the arrangement loads the topic again.
        reloadOnWidthSwitch(this, [this] { dispatch(this, m_fetch(this, m_loads.reload(this))); });
    }

private:
    static QString titleFor(const QString& topicName)
    {
        return QStringLiteral("Topic (") + topicName + QStringLiteral(")");
    }

    Cards m_cards;
    Fetch m_fetch;
    LibraryLectureWidget* m_list = nullptr;
    LoadGeneration m_loads;
};

} // namespace ulvo

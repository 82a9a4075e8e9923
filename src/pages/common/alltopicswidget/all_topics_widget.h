#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/common/alltopicswidget/all_topics_widget_redux.h"

#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace ulvo {

class AssignmentSubjectTopic;
class ComingSoonView;
class ListStateView;
class SearchBox;
class SearchHeader;
class ULVOHeading;

// The searchable grid of the subject's topics under the embedding page's title; a tapped topic
// goes to the page's handler. It loads the topics when first shown and again whenever the window
// turns wide or narrow, also under a title whose subject is still to come ("Coming Soon").
class AllTopicWidget : public StoreScreen<AllTopicsWidgetAppState> {
    Q_OBJECT
public:
    using OnPressed = std::function<void(QWidget* context, const ULVOCardModel& topic)>;

    // The grid under its title in a new store of its own; `onPressed` opens what a tapped topic
    // leads to.
    static QWidget* getScreen(QString title, OnPressed onPressed);

    // The search box's handler: shows the topics that match `query`.
    static void filterWithQuery(QWidget* context, const QString& query);

    // The grid that holds `context`; null when there is none.
    static AllTopicWidget* of(const QWidget* context);
    // A new load of the subject's topics: the older ones go stale; the grid shown stays until
    // the answer (it is the same list again).
    LoadTicket nextLoad() { return m_loads.reload(this); }

    const QString& title() const { return m_title; }
    const OnPressed& onPressed() const { return m_onPressed; }
    ComingSoonView* comingSoon() const { return m_soon; } // null unless the subject is to come
    ULVOHeading* heading() const;
    SearchBox* searchField() const;
    AssignmentSubjectTopic* topicGrid() const { return m_grid; } // null while coming soon
    ListStateView* loadState() const { return m_loadState; }

protected:
    void attach(const std::shared_ptr<Store<AllTopicsWidgetAppState>>& store) override;

private:
    AllTopicWidget(QString title, OnPressed onPressed);
    void render(const AllTopicsWidgetAppState& state);

    QString m_title;
    OnPressed m_onPressed;
    SearchHeader* m_header = nullptr;
    ComingSoonView* m_soon = nullptr;
    QVBoxLayout* m_body = nullptr;
    AssignmentSubjectTopic* m_grid = nullptr;
    ListStateView* m_loadState = nullptr;
    LoadGeneration m_loads;
};

} // namespace ulvo

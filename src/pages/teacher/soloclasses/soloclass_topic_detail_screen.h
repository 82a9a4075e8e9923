#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_redux.h"
#include "pages/teacher/soloclasses/widget/soloclassroom_description_widgets.h"
#include "pages/teacher/soloclasses/widget/soloclassroom_topics_widgets.h"

#include <QPointer>

class QVBoxLayout;

namespace ulvo {

class ListStateView;

// The solo topic page: the strip of the legacy catalogue's topics over the chosen topic's
// description, agenda, recordings and files, beside the upcoming-classes panel. It loads the
// catalogue, and through it the chosen topic's material, when first shown and again whenever the
// window turns wide or narrow. A topic's "View Details" chooses that topic in place.
class SoloclassTopicDetailScreen : public StoreScreen<SoloclassTopicDetailReduxAppState> {
    Q_OBJECT
public:
    // The page with `card` chosen (a card with an empty id: none yet), under a store of its own.
    static QWidget* getScreen(const ULVOCardModel& card);
    // Into the nearest store of this page's state above the context.
    static bool dispatch(const QWidget* context, const Action& action);
    // The strip's handler: chooses the tapped topic and loads its material.
    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& card);

    // The page that holds `context`; null when there is none.
    static SoloclassTopicDetailScreen* of(const QWidget* context);
    // New loads of the catalogue or of a topic's material: the older ones of that kind go stale.
    // The material panel stays in sight while a topic's material loads (the topic's name and
    // description at once, the material shown before until the answer) and when that load
    // fails (the empty material then).
    LoadTicket nextTopicsLoad() { return m_topicLoads.next(this); }
    LoadTicket nextMaterialLoad() { return m_materialLoads.reload(this); }

    // The chosen topic (empty outside the page's store).
    ULVOCardModel card() const;
    SoloclassroomTopicsWidgets* topicsPanel() const { return m_topics; } // null until shown
    SoloclassroomDescriptionWidgets* descriptionPanel() const
    {
        return m_details;
    } // null until shown
    ListStateView* materialState() const { return m_detailsState; }

protected:
    void attach(const std::shared_ptr<Store<SoloclassTopicDetailReduxAppState>>& store) override;

private:
    SoloclassTopicDetailScreen();
    void renderTopics(const std::vector<ULVOCardModel>& topics);
    void renderDetails(const SoloclassTopicwiseDetailsResponseModel& details,
                       const ULVOCardModel& topic);

    QVBoxLayout* m_content = nullptr;
    QPointer<SoloclassroomTopicsWidgets> m_topics;
    QPointer<SoloclassroomDescriptionWidgets> m_details;
    LoadGeneration m_topicLoads;
    // No material is asked for until a topic is chosen.
    LoadGeneration m_materialLoads{LoadState::Loaded,
                                   LoadGeneration::AfterAnAnswer::KeepItWhenALoadFails};
    ListStateView* m_detailsState = nullptr;
};

} // namespace ulvo

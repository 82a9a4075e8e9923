#pragma once

#include "base/store.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_redux.h"

class QWidget;

namespace ulvo {

namespace soloclasstopicdetail {

// The page's load: the catalogue and, through it, the chosen topic's material.
Thunk<SoloclassTopicDetailReduxAppState> initialFetchTopics(QWidget* context);

// Loads the legacy topic catalogue. HTTP 201 with `status` true lists it as topic cards in the
// answer's order, then loads the material of the chosen topic (the page's own, else the first
// of the list; none when both are missing). Any other answer, a failed request or a row whose
// id is not a whole number leaves the page as it was, without a message. Only the page's newest
// catalogue load lands.
Thunk<SoloclassTopicDetailReduxAppState> showAllTopics(QWidget* context);

// Chooses `card` at once and loads its recordings and files: HTTP 200 shows the answer; another
// success status or any failure shows the empty material, without a message. Only the page's
// newest material load lands.
Thunk<SoloclassTopicDetailReduxAppState> showSoloclassTopicwiseDetails(QWidget* context,
                                                                       ULVOCardModel card);

// A tapped topic: showSoloclassTopicwiseDetails with it.
Thunk<SoloclassTopicDetailReduxAppState> fetchTopicsDetailForSoloClassRoom(QWidget* context,
                                                                           ULVOCardModel card);

} // namespace soloclasstopicdetail

} // namespace ulvo

#pragma once

#include "base/store.h"
#include "pages/common/courses/topiclecture/topic_lecture_redux.h"

#include <QCoroTask>

#include <vector>

class QWidget;

namespace ulvo {

// A topic's lectures of one kind ("regular", "both") as cards: HTTP 200 lists them in the
// answer's order, another status none. A lecture whose date does not read fails the request, so
// a load counts it as failed, not as answered.
QCoro::Task<std::vector<LectureCardModel>> fetchTopicLectureCards(QString topicId, QString kind,
                                                                  QString authorization);

// Loads the lectures of the page's own topic (the state's `selectedTopic`).
Thunk<TopicLectureAppState> initialFetchLecture(QWidget* context);

// Selects the topic and loads its regular lectures with the user's token: HTTP 200 lists them
// as lecture cards in the answer's order; another status, a failed request or a lecture whose
// date does not read empties the list, with no message. Only the page's latest load lands, and
// none after the page has closed.
Thunk<TopicLectureAppState> showLecturesForTopic(QWidget* context, ULVOCardModel topic);

} // namespace ulvo

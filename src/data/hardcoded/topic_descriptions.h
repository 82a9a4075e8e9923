#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace ulvo {

struct PhysicsCourseTopicsResponseModelResult;
struct AllTopicsForSubjectResponseModelResult;

// The fixed description of one topic of `topicList`, keyed by the topic's id.
struct TopicDescription {
    int id;
    QString text;
};

// One entry per topic of `topicList`, in that list's order.
const std::vector<TopicDescription>& topicDescriptionTable();

// The description under `id`; "" when the table has none.
QString topicDescription(std::int64_t id);

// A topic id read as a decimal whole number (an optional sign, then digits only); nothing
// for any other text.
std::optional<std::int64_t> readTopicId(const QString& id);

// A legacy topic row as a topic card: the name capitalised, the fixed instructor name as the
// status and the table's description. Throws json::ReadError when the id is not a whole
// number, so a list with such a row fails like an answer that does not read.
ULVOCardModel topicToCard(const QString& id, const QString& name);
ULVOCardModel topicToCard(const PhysicsCourseTopicsResponseModelResult& result);
ULVOCardModel topicToCard(const AllTopicsForSubjectResponseModelResult& result);

} // namespace ulvo

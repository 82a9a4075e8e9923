#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"

namespace ulvo {

// The card of one lecture or solo class. Its id, name, status and description are the card's
// own four fields, so the card view and the writers read the lecture's values.
struct LectureCardModel : ULVOCardModel {
    QString roomId; // empty for a solo class
    QString topicName;
    QString scheduledDate; // "dd/MM/yyyy"; empty for a solo class
    QString classLevel;    // the level's label; empty for a solo class

    LectureCardModel() = default;
    LectureCardModel(QString id, QString roomId, QString name, QString status, QString description,
                     QString topicName, QString scheduledDate, QString classLevel)
        : ULVOCardModel(std::move(id), std::move(name), std::move(status), std::move(description))
        , roomId(std::move(roomId))
        , topicName(std::move(topicName))
        , scheduledDate(std::move(scheduledDate))
        , classLevel(std::move(classLevel))
    {
    }

    bool operator==(const LectureCardModel&) const = default;

    json::Json toJson() const override
    {
        json::Json j = json::Json::object();
        j["id"] = json::str(id);
        j["roomId"] = json::str(roomId);
        j["name"] = json::str(name);
        j["status"] = json::str(status);
        j["description"] = json::str(description);
        j["topicName"] = json::str(topicName);
        j["scheduledDate"] = json::str(scheduledDate);
        j["classLevel"] = json::str(classLevel);
        return j;
    }
};

} // namespace ulvo

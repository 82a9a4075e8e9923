#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <vector>

namespace ulvo {

// The card of a course, subject, chapter or topic. Cards are built by the client from backend
// and built-in lists, so there is a writer and no reader.
struct ULVOCardModel {
    QString id;
    QString name;
    QString status;
    QString description;

    ULVOCardModel() = default;
    ULVOCardModel(QString id, QString name, QString status, QString description)
        : id(std::move(id))
        , name(std::move(name))
        , status(std::move(status))
        , description(std::move(description))
    {
    }
    ULVOCardModel(const ULVOCardModel&) = default;
    ULVOCardModel(ULVOCardModel&&) = default;
    ULVOCardModel& operator=(const ULVOCardModel&) = default;
    ULVOCardModel& operator=(ULVOCardModel&&) = default;
    virtual ~ULVOCardModel() = default;

    // State records that hold a card compare it by value.
    bool operator==(const ULVOCardModel&) const = default;

    // Virtual: a lecture card held as a card still writes its own, longer form.
    virtual json::Json toJson() const
    {
        json::Json j = json::Json::object();
        j["id"] = json::str(id);
        j["name"] = json::str(name);
        j["status"] = json::str(status);
        j["description"] = json::str(description);
        return j;
    }
};

// The cards whose name contains `query`, ignoring letter case, in order; every card for an
// empty query. The searches of the topic grids.
inline std::vector<ULVOCardModel> cardsNamed(const std::vector<ULVOCardModel>& cards,
                                             const QString& query)
{
    if (query.isEmpty())
        return cards;
    const QString needle = query.toLower();
    std::vector<ULVOCardModel> found;
    for (const ULVOCardModel& card : cards)
        if (card.name.toLower().contains(needle))
            found.push_back(card);
    return found;
}

// The built-in Physics card that the navigation bars and the assignment page start on.
inline const ULVOCardModel& physicsCard()
{
    static const ULVOCardModel card{
        QStringLiteral("1"), QStringLiteral("Physics"), QStringLiteral("In Progress"),
        QStringLiteral(
            "Explore the fascinating world of Physics with a collection of resources covering "
            "classical mechanics, electromagnetism, thermodynamics, and quantum mechanics. Dive "
            "into the fundamental principles that govern the physical universe.")};
    return card;
}

// The built-in Mathematics and Chemistry cards that follow the Physics card in the subject strips.
inline const ULVOCardModel& mathematicsCard()
{
    static const ULVOCardModel card{
        QStringLiteral("2"), QStringLiteral("Mathematics"), QStringLiteral("Upcoming"),
        QStringLiteral(
            "Build your problem-solving skills in Mathematics, from algebra and geometry to "
            "trigonometry and calculus, with worked examples and practice for every step.")};
    return card;
}

inline const ULVOCardModel& chemistryCard()
{
    static const ULVOCardModel card{
        QStringLiteral("3"), QStringLiteral("Chemistry"), QStringLiteral("Upcoming"),
        QStringLiteral("Discover how matter changes in Chemistry: chemical reactions, the periodic "
                       "table, chemical bonding and the structure of atoms and molecules.")};
    return card;
}

} // namespace ulvo

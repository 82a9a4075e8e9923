/*
 * Gives model tests two kinds of help: comparing the keys a model writes, and checking that a
 * model refuses bad replies. For the second, a test lists BadReply rows, fills their read member
 * through reader<Model>(), and passes them to expectAllRefused, which expects a ReadError from
 * each row.
 */
#pragma once

#include "apiservices/models/json_read.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ulvo::test {

// Keys come in the object's own iteration order, so comparing the result checks the order as well
// as the set of keys.
inline std::vector<std::string> keysOf(const json::Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Takes a by value, so the caller's list stays unchanged while the copy is extended and returned.
inline std::vector<std::string> concat(std::vector<std::string> a,
                                       const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The keys every class record writes, in their order.
inline const std::vector<std::string> classKeys = {"id",
                                                   "roomId",
                                                   "scheduledDate",
                                                   "scheduledStartTime",
                                                   "scheduledEndTime",
                                                   "mentorId",
                                                   "mentorName",
                                                   "mentorEmail",
                                                   "mentorMobile",
                                                   "muteAllStudents",
                                                   "blockStudentsCamera",
                                                   "subjectId",
                                                   "subjectName",
                                                   "classStatus",
                                                   "classType",
                                                   "classLevel",
                                                   "createdAt",
                                                   "updatedAt"};

// One reply that its model must refuse.
struct BadReply {
    // Shown with the JSON text when the row fails.
    const char* why;
    std::function<void(const json::Json&)> read;
    const char* json;
};

// Model appears in no parameter, so callers must name it. The model read is thrown away, as only
// the exception matters.
template <typename Model> std::function<void(const json::Json&)> reader()
{
    return [](const json::Json& j) { (void)Model::fromJson(j); };
}

inline void expectAllRefused(const std::vector<BadReply>& cases)
{
    for (const BadReply& c : cases) {
        SCOPED_TRACE(std::string(c.why) + ": " + c.json);
        // Does not tell which fault was refused, so a row should hold a single one. A failure here
        // does not stop the rows after it.
        EXPECT_THROW(c.read(json::Json::parse(c.json)), json::ReadError);
    }
}

} // namespace ulvo::test

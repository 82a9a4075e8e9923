/*
 * Checks how the sign-in and version-check models turn JSON into fields and back. The response
 * tests read a reply with fromJson, compare the fields and look at what toJson writes; the request
 * tests fill a model by position and compare the exact text. Together they fix three rules: a
 * missing or null field becomes an empty value, a value of the wrong type throws json::ReadError,
 * and keys are written in a set order.
 */
#include "apiservices/models/login/device_login_request_model.h"
#include "apiservices/models/login/forgot_password_request_model.h"
#include "apiservices/models/login/login_request_model.h"
#include "apiservices/models/login/login_response_model.h"
#include "apiservices/models/versioncontrol/version_control_request_model.h"
#include "apiservices/models/versioncontrol/version_control_response_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ulvo {
namespace {

using json::Json;

// Returns the names in iteration order, so a comparison with a vector checks order as well as
// presence. The expected lists are not alphabetical, so they hold only while Json keeps the order
// of insertion.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

TEST(LoginResponseModel, ReadsAFullProfileAndWritesItBackInOrder)
{
    // Both numbers arrive as fractions: user_type 1.0 must become 1, and paid_status -2.9 must
    // become -2, cut towards zero rather than rounded to -3. The keys extra and unknown belong to
    // no field and must not stop the read.
    const Json reply = Json::parse(R"({
        "status": true, "response_message": "ok", "extra": [1],
        "result": {"user_type": 1.0, "id": "42", "name": "Asha", "mobile": "98",
                   "email": "a@x.in", "opting_classes": "JEE", "present_class": "12",
                   "token": "tok", "status": "1", "paid_status": -2.9, "unknown": {}}})");
    const auto m = LoginResponseModel::fromJson(reply);
    EXPECT_TRUE(m.status);
    EXPECT_EQ(m.response_message, "ok");
    const auto& r = m.result;
    EXPECT_EQ(r.id, "42");
    EXPECT_EQ(r.name, "Asha");
    EXPECT_EQ(r.mobile, "98");
    EXPECT_EQ(r.email, "a@x.in");
    EXPECT_EQ(r.opting_classes, "JEE");
    EXPECT_EQ(r.present_class, "12");
    EXPECT_EQ(r.token, "tok");
    EXPECT_EQ(r.status, "1");
    EXPECT_EQ(r.paid_status, -2);
    EXPECT_EQ(r.user_type, 1);

    const Json written = r.toJson();
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"id", "name", "mobile", "email",
                                                         "opting_classes", "present_class", "token",
                                                         "status", "paid_status", "user_type"}));
    // A second read and write of the model's own output must give the same text, so nothing is
    // lost or reordered on the way.
    EXPECT_EQ(written.dump(), LoginResponseModelResult::fromJson(written).toJson().dump());
    EXPECT_TRUE(written["user_type"].is_number_integer());

    EXPECT_EQ(keysOf(m.toJson()),
              (std::vector<std::string>{"status", "response_message", "result"}));
}

TEST(LoginResponseModel, MissingAndNullFieldsGiveTheEmptyProfile)
{
    const auto m = LoginResponseModel::fromJson(
        Json::parse(R"({"status": true, "response_message": "signed out"})"));
    EXPECT_TRUE(m.status);
    EXPECT_TRUE(m.result.id.isEmpty());

    const auto nulls = LoginResponseModel::fromJson(Json::parse(R"({"result": null})"));
    EXPECT_FALSE(nulls.status);
    EXPECT_TRUE(nulls.response_message.isEmpty());

    // Null and absent are treated alike: paid_status is null, user_type is missing, and both read
    // as 0. toJson still writes all ten keys.
    const auto r = LoginResponseModelResult::fromJson(Json::parse(R"({"paid_status": null})"));
    EXPECT_EQ(r.paid_status, 0);
    EXPECT_EQ(r.user_type, 0);
    EXPECT_EQ(r.toJson().dump(),
              R"({"id":"","name":"","mobile":"","email":"","opting_classes":"","present_class":"",)"
              R"("token":"","status":"","paid_status":0,"user_type":0})");
}

TEST(LoginResponseModel, WrongTypesFailTheRead)
{
    // These texts are all valid JSON, so the exception has to come from fromJson. Neighbouring
    // types are not converted: 1 is no flag and true is no number. An empty string or array as the
    // result fails too, although null passes in the test above.
    for (const char* bad : {
             R"({"status": false, "result": ""})",
             R"({"status": false, "result": []})",
             R"({"status": "true"})",
             R"({"status": 1})",
             R"({"response_message": 5})",
             R"({"result": {"id": 42}})",
             R"({"result": {"token": 7}})",
             R"({"result": {"user_type": "1"}})",
             R"({"result": {"paid_status": true}})",
             R"([])",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(LoginResponseModel::fromJson(Json::parse(bad)), json::ReadError);
    }
}

TEST(VersionControlResponseModel, ReadsDefaultsAndRejectsATextFlag)
{
    const auto empty = VersionControlResponseModel::fromJson(Json::object());
    EXPECT_FALSE(empty.status);
    EXPECT_TRUE(empty.message.isEmpty() && empty.version.isEmpty() && empty.description.isEmpty() &&
                empty.downloadLink.isEmpty());

    const auto full = VersionControlResponseModel::fromJson(Json::parse(
        R"({"status": true, "message": "m", "version": "1.0.3", "description": "d",
            "downloadLink": "https://x/y", "other": null})"));
    EXPECT_TRUE(full.status);
    EXPECT_EQ(full.downloadLink, "https://x/y");
    EXPECT_EQ(keysOf(full.toJson()), (std::vector<std::string>{"status", "message", "version",
                                                               "description", "downloadLink"}));

    EXPECT_THROW(VersionControlResponseModel::fromJson(Json::parse(R"({"status": "true"})")),
                 json::ReadError);
    // Without quotes 1.2 is a number, and it is refused rather than turned into text.
    EXPECT_THROW(VersionControlResponseModel::fromJson(Json::parse(R"({"version": 1.2})")),
                 json::ReadError);
}

TEST(RequestModels, WriteEveryKeyInOrder)
{
    LoginRequestModel login{"k", "tok"};
    EXPECT_EQ(login.toJson().dump(), R"({"secret_key":"k","token":"tok"})");

    ForgotPasswordRequestModel forgot{"k", "a@x.in"};
    EXPECT_EQ(forgot.toJson().dump(), R"({"secret_key":"k","user_name":"a@x.in"})");

    // The nine values are matched to fields by position, so swapping two text fields in the struct
    // would still compile; the full text below catches it.
    DeviceLoginRequestModel device{"k",   "a@x.in", "pw", "macos", "800",
                                   "600", "Apple",  "id", "uuid"};
    EXPECT_EQ(device.toJson().dump(),
              R"({"secret_key":"k","email":"a@x.in","password":"pw","device_os":"macos",)"
              R"("device_width":"800","device_height":"600","device_manufacturer":"Apple",)"
              R"("device_id":"id","device_uuid":"uuid"})");

    VersionControlRequestModel version{"1.0.2", "MACOS"};
    EXPECT_EQ(version.toJson().dump(), R"({"version":"1.0.2","deviceName":"MACOS"})");

    // Empty values are written too.
    EXPECT_EQ(LoginRequestModel{}.toJson().dump(), R"({"secret_key":"","token":""})");
}

} // namespace
} // namespace ulvo

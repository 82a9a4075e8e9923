/*
 * Runs tables of inputs through the helpers that format times and dates, read ISO date-times,
 * capitalize text, cut file names from addresses and look up class level labels. Input that cannot
 * be read mostly comes back unchanged or as a fixed text, while readIsoDateTime gives an empty
 * optional. The date tests pin the local time zone far from UTC, so that a mix-up of the two would
 * change the result. The class level test replaces process-wide settings and has to restore them
 * itself.
 */
#include "base/build_settings.h"
#include "support/pinned_zone.h"
#include "utils/capitalize.h"
#include "utils/class_constants.h"
#include "utils/extensions.h"
#include "utils/extractFileNameFromS3URL.h"
#include "utils/format_time.h"
#include "utils/timeconvert.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// Both functions share a table because they agree on most rows. They part on empty text and on
// what follows the minutes: formatTime needs a valid HH:MM at the start, convertTime also wants
// the text to end there or go on with valid seconds. So "13:45:60" gives "01:45 PM" from one and
// comes back unchanged from the other.
TEST(TimeTexts, FormatTimeAndConvertTime)
{
    struct Case {
        const char* in;
        const char* formatted;
        const char* converted;
    };
    // Hours keep two digits: 21 becomes 09 PM, 00 becomes 12 AM and 12 stays 12 but turns PM. A
    // single-digit hour such as "9:05" does not count as a time.
    const Case cases[] = {
        {"", "No Data", ""},
        {"00:00", "12:00 AM", "12:00 AM"},
        {"00:30:00", "12:30 AM", "12:30 AM"},
        {"09:05", "09:05 AM", "09:05 AM"},
        {"11:59:59", "11:59 AM", "11:59 AM"},
        {"12:00", "12:00 PM", "12:00 PM"},
        {"13:45:10", "01:45 PM", "01:45 PM"},
        {"14:05", "02:05 PM", "02:05 PM"},
        {"21:30:00", "09:30 PM", "09:30 PM"},
        {"23:59", "11:59 PM", "11:59 PM"},
        // Anything after the minutes (formatTime) or the seconds (convertTime) is ignored.
        {"14:05:00.000Z", "02:05 PM", "02:05 PM"},
        {"14:05Z", "02:05 PM", "14:05Z"},
        {"14:05:", "02:05 PM", "14:05:"},
        // Not a time: back unchanged, never a failure.
        {"24:00", "24:00", "24:00"},
        {"12:60", "12:60", "12:60"},
        {"13:45:60", "01:45 PM", "13:45:60"},
        {"9:05", "9:05", "9:05"},
        {"noon", "noon", "noon"},
        {"ab:cd:ef", "ab:cd:ef", "ab:cd:ef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(formatTime(c.in), c.formatted);
        EXPECT_EQ(convertTime(c.in), c.converted);
    }
}

// A text with an offset is moved to UTC before its date is taken; one without keeps the date as
// written. 23:30 at -02:00 is 01:30 UTC on the next day, hence 08/03, and 01:00 at +05:30 is 19:30
// UTC on the day before, hence 06/03.
TEST(TimeTexts, FormatDateIgnoresTheLocalZone)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Offsets may be written +05:30, +0530 or -03, and dates with or without dashes, but not half
    // and half as in "2024-0307". 22:00 at -03 on 31 December is 01:00 UTC on 1 January, so the
    // year moves as well.
    const Case cases[] = {
        {"2024-03-07", "07/03/2024"},
        {"2024-03-07T00:00:00", "07/03/2024"},
        {"2024-03-07T10:00:00", "07/03/2024"},
        {"2024-03-07T23:59:59.999", "07/03/2024"},
        {"2024-03-07 23:30", "07/03/2024"},
        {"2024-03-07T10:00:00.000Z", "07/03/2024"},
        {"2024-03-07T23:30:00Z", "07/03/2024"},
        {"2024-03-07T23:30:00-02:00", "08/03/2024"},
        {"2024-03-07T01:00:00+05:30", "06/03/2024"},
        {"2024-03-07T12:00:00+0530", "07/03/2024"},
        {"2024-12-31T22:00:00-03", "01/01/2025"},
        {"20240307", "07/03/2024"},
        {"20240307T101500Z", "07/03/2024"},
        {"2024-02-29", "29/02/2024"},
        {"", "Invalid date format"},
        {"tomorrow", "Invalid date format"},
        {"2023-02-29", "Invalid date format"},
        {"2024-13-01", "Invalid date format"},
        {"2024-03-07T25:00:00", "Invalid date format"},
        {"2024-03-07T10:00:00+25:00", "Invalid date format"},
        {"2024-0307", "Invalid date format"},
        {"07/03/2024", "Invalid date format"},
        {"2024-03-07T10:00:00 trailing", "Invalid date format"},
    };
    // Far apart zones: a pass through local time would move the late and early cases.
    const QDateTime lateUtc(QDate(2024, 3, 7), QTime(23, 30), Qt::UTC);
    // In POSIX zone texts the sign is reversed: XST-13 is 13 hours ahead of UTC and YST+11 is 11
    // hours behind. 23:30 UTC on the 7th is therefore 12:30 on the 8th in the first and 12:30 on
    // the 7th in the second.
    for (const char* zone : {"XST-13", "YST+11"}) {
        // Lives for one turn of the loop, so one pin is gone before the next is made.
        test::PinnedZone pin(zone);
        SCOPED_TRACE(zone);
        // The pin is in force: the same instant falls on different local dates.
        EXPECT_EQ(lateUtc.toLocalTime().date().day(), zone[0] == 'X' ? 8 : 7);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.in);
            EXPECT_EQ(formatDate(c.in), c.out);
        }
    }
}

TEST(TimeTexts, ReadIsoDateTimeTellsWhetherAZoneWasGiven)
{
    // The date goes with the value: for a zoned text it is the UTC date, so 23:30 at -02:00 on 1
    // May counts as 2 May.
    struct Case {
        const char* in;
        bool zoned;
        QDateTime value; // UTC for a zoned text, local wall time otherwise
        QDate date;
    };
    const QDate may1(2024, 5, 1);
    const Case cases[] = {
        {"2024-05-01T23:30:00Z", true, QDateTime(may1, QTime(23, 30), Qt::UTC), may1},
        {"2024-05-02T01:30:00.250+02:00", true, QDateTime(may1, QTime(23, 30, 0, 250), Qt::UTC),
         may1},
        {"2024-05-01T23:30:00-02:00", true, QDateTime(QDate(2024, 5, 2), QTime(1, 30), Qt::UTC),
         QDate(2024, 5, 2)},
        {"2024-05-01T23:30:00", false, QDateTime(may1, QTime(23, 30), Qt::LocalTime), may1},
        {"2024-05-01", false, QDateTime(may1, QTime(0, 0), Qt::LocalTime), may1},
    };
    // Thirteen hours ahead, a local 23:30 is 10:30 UTC, so taking one for the other could not pass
    // unnoticed.
    test::PinnedZone pin("XST-13");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const std::optional<IsoDateTime> read = readIsoDateTime(c.in);
        // The optional is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->zoned, c.zoned);
        EXPECT_EQ(read->value, c.value);
        // Checked apart from the value, because two QDateTimes with different time specs compare
        // equal when they mean the same instant.
        EXPECT_EQ(read->value.timeSpec(), c.zoned ? Qt::UTC : Qt::LocalTime);
        EXPECT_EQ(read->date, c.date);
    }
    for (const char* bad : {"", "2024-05-01T24:00:00", "1 May 2024", "2024-05-01T10:00+25:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(readIsoDateTime(bad));
    }
}

TEST(TextHelpers, CapitalizeAndFileNames)
{
    // The first letter is raised and the rest lowered, later words included. With a leading digit
    // there is nothing to raise, so "1st TOPIC" becomes "1st topic".
    for (auto [in, out] :
         std::initializer_list<std::pair<const char*, const char*>>{{"", ""},
                                                                    {"a", "A"},
                                                                    {"hELLO wORLD", "Hello world"},
                                                                    {"PHYSICS", "Physics"},
                                                                    {"1st TOPIC", "1st topic"},
                                                                    {"élan", "Élan"}}) {
        SCOPED_TRACE(in);
        // The table holds UTF-8, and "é" takes two bytes there, so it must be decoded before a
        // first letter can be raised.
        EXPECT_EQ(capitalizeFirstLetter(QString::fromUtf8(in)), QString::fromUtf8(out));
        EXPECT_EQ(StringExtensions::capitalizeFirstLetter(QString::fromUtf8(in)),
                  QString::fromUtf8(out));
    }

    // The name is what follows the last slash, taken as it stands: the query stays on, %20 is not
    // decoded, and an address ending in a slash gives an empty name.
    for (auto [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", ""},
             {"live/12/notes.pdf", "notes.pdf"},
             {"notes.pdf", "notes.pdf"},
             {"a/b/", ""},
             {"https://bucket.s3.amazonaws.com/x/My%20File.pdf?X-Amz=1",
              "My%20File.pdf?X-Amz=1"}}) {
        SCOPED_TRACE(in);
        EXPECT_EQ(extractFileNameFromS3URL(in), out);
    }
}

// Keys are matched whatever their case and unknown ones give an empty text. "Level Alpha" is a
// label and not a key, so it finds nothing.
TEST(TextHelpers, ClassLevelLabelsIgnoreCase)
{
    BuildSettings settings = BuildSettings::current();
    // "GENERAL_DISCUSSION" below is found without a row here, so some labels do not come from the
    // settings. The "all" row shows that such a label wins over a settings row with the same key.
    settings.classLevels = {{"Level_Alpha", "Level Alpha"},
                            {"Pioneer_Programme", "Pioneer Programme(9-10)"},
                            {"Summit_Select", "Summit_Select"},
                            {"all", "shadowed by the first row"}};
    // setCurrent hands back the settings it replaces, which are needed for the restore at the end.
    const BuildSettings previous = BuildSettings::setCurrent(settings);
    for (auto [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"all", "ALL"},
             {"ALL", "ALL"},
             {"level_alpha", "Level Alpha"},
             {"PIONEER_PROGRAMME", "Pioneer Programme(9-10)"},
             {"Summit_Select", "Summit_Select"},
             {"GENERAL_DISCUSSION", "General_Discussion"},
             {"PTM_Discussion", ""},
             {"Level Alpha", ""},
             {"", ""}}) {
        SCOPED_TRACE(in);
        EXPECT_EQ(ClassLevel::getValueFromName(in), out);
    }
    // Reached even after a failed row, since EXPECT does not leave the function. An ASSERT in the
    // loop could skip this and leave the changed settings to later tests.
    BuildSettings::setCurrent(previous);
}

} // namespace
} // namespace ulvo

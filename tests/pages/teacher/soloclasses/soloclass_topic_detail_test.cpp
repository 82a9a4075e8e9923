/*
 * Opens the solo topic page in a window against a local backend and checks what it shows as
 * replies come in. A page opened with a card shows that topic at once, then asks for the
 * catalogue, and a readable catalogue leads to the GET for the topic's material. Tests script or
 * hold these replies before opening the page, because opening it sends the catalogue request. The
 * fixture's helpers then read the description and topics panels. Where a test expects a reply to
 * change nothing, it first waits until that reply has been read, so a slow answer can't make it
 * pass.
 */
#include "data/hardcoded/topic_descriptions.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/card/solo_recording_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const std::string kCatalogue = "/webservices/apis/all_topics";
// The trailing slash lets materialPath() append the id directly, so "36" gives
// "/solo-lecture/get-topic-details/36". Passed alone to requestsTo(), the prefix matches the
// material requests of all topics.
const std::string kMaterialPrefix = "/solo-lecture/get-topic-details/";

std::string materialPath(const std::string& id)
{
    return kMaterialPrefix + id;
}

// The defaults, HTTP 201 with status true, are the combination after which the page goes on to
// load material. The status argument is the HTTP code, while ok goes into the body's own "status"
// field, so a test can spoil either one alone.
CannedReply catalogue(const Json& rows, int status = 201, bool ok = true)
{
    return CannedReply::json({{"status", ok}, {"response_message", "done"}, {"result", rows}},
                             status);
}
// Order and casing both matter. The first row is the topic shown when the page is opened without
// one, and tapTopic(1) picks 20. The page shows the names as "Alternating current" and "Ray
// optics", so the expected texts differ from these.
const Json kSoloTopics = Json::array(
    {{{"id", "36"}, {"name", "ALTERNATING CURRENT"}}, {{"id", "20"}, {"name", "ray optics"}}});

// Tests tell topics apart by counts: recordings become tiles and files become chips, so
// material(1, 4) shows as 1 tile and 4 chips. The body names topic 36 whichever path it answers;
// the heading still reads "Ray optics" after such a reply for 20, so it isn't taken from here.
CannedReply material(int recordings, int files, int status = 200)
{
    // An explicit array, because a default-constructed Json is null and a count of zero would then
    // be sent as null rather than [].
    Json recordingRows = Json::array();
    for (int i = 0; i < recordings; ++i)
        recordingRows.push_back({{"id", i + 1}, {"soloClassRoomId", 90 + i}, {"tpStreamId", "tp"}});
    Json fileRows = Json::array();
    for (int i = 0; i < files; ++i)
        fileRows.push_back({{"id", 40 + i}, {"key", "solo/notes-" + std::to_string(i) + ".pdf"}});
    return CannedReply::json({{"totalLectures", recordings},
                              {"transformedData",
                               {{"subjectId", "1"},
                                {"topicId", "36"},
                                {"topic", "Alternating current"},
                                {"SoloClassRoomRecordings", recordingRows},
                                {"SoloClassRoomFiles", fileRows}}}},
                             status);
}

// Takes the description from the same table the tests compare with. An id that does not read as a
// number is looked up as 0.
ULVOCardModel topicCard(const QString& id, const QString& name)
{
    return {id, name, QStringLiteral("R. Verma"), topicDescription(readTopicId(id).value_or(0))};
}
const ULVOCardModel kCurrentTopic =
    topicCard(QStringLiteral("36"), QStringLiteral("Alternating current"));

// The solo topic page for a signed-in teacher over the local backend.
class SoloclassTopicDetailTest : public ::testing::Test {
protected:
    // TEST_F needs a fixture that can be built without arguments, which the default width allows.
    // The settings are changed before a test opens its page, since the catalogue request carries
    // legacySecretKey. The ones they replace are kept for the destructor.
    explicit SoloclassTopicDetailTest(int width = 1000)
        : win(width, test::signedInUser(1))
    {
        BuildSettings settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("legacy-key");
        settings.instructorName = QStringLiteral("R. Verma");
        m_previous = BuildSettings::setCurrent(settings);
    }
    // Members are destroyed after this body, so win would still hold the page when the earlier
    // settings return. The page is therefore replaced by a blank widget and pending events are run
    // first, and only then are the settings put back for the next test.
    ~SoloclassTopicDetailTest() override
    {
        win.w.navigator()->pushAndRemoveUntil(new QWidget);
        test::settleEvents();
        BuildSettings::setCurrent(m_previous);
    }

    // The default card has no id or name, which is how the page is opened without a topic. The
    // other helpers read through page, so this has to succeed before they are used.
    SoloclassTopicDetailScreen* open(const ULVOCardModel& card = {})
    {
        win.push(SoloclassTopicDetailScreen::getScreen(card));
        // findChild looks at descendants only, so the screen must sit below the navigator's page.
        // If none is found, page is null and the caller's ASSERT_TRUE stops the test.
        page = win.w.navigator()->currentPage()->findChild<SoloclassTopicDetailScreen*>();
        return page;
    }
    // Ends one round of a case loop. Running the events here finishes what the pop queued before
    // the next case opens its own page.
    void close()
    {
        win.w.navigator()->pop();
        test::settleEvents();
    }
    // Asked of the page anew on each call, as the panel may be absent while the page loads again.
    // The width test checks for null; heading() and tiles() don't, so call them when the panel is
    // there.
    SoloclassroomDescriptionWidgets* panel() const { return page->descriptionPanel(); }
    QString heading() const { return panel()->heading()->title(); }
    int tiles() const { return panel()->recordings()->tileCount(); }
    QStringList topicNames() const
    {
        QStringList out;
        for (const ULVOCard* card : page->topicsPanel()->chapterCards())
            out << card->card().name;
        return out;
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. The backend's log grows through the whole test, so loops compare with a count
    // taken earlier instead of expecting a fixed number.
    std::vector<test::RecordedRequest> requestsTo(const std::string& prefix) const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.path.rfind(prefix, 0) == 0)
                out.push_back(r);
        return out;
    }
    // Wait for the catalogue first: at() throws when the panel has no card at that index.
    void tapTopic(int index)
    {
        ULVOCard* card = page->topicsPanel()->chapterCards().at(static_cast<std::size_t>(index));
        QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
        test::settleEvents();
    }

    test::SignedInWindow win;
    // A QPointer turns null when the page is destroyed, so after close() it can't be left pointing
    // at a deleted screen.
    QPointer<SoloclassTopicDetailScreen> page;

private:
    BuildSettings m_previous;
};

// Holding the catalogue makes the first stage visible: agenda, no heading and no cards. Its
// release leads to exactly one material request, for the first row's id.
TEST_F(SoloclassTopicDetailTest, WithoutATopicItShowsTheAgendaThenTheCataloguesFirstTopic)
{
    auto held = win.backend.hold("POST", kCatalogue);
    win.backend.on("GET", materialPath("36"), material(2, 3));
    ASSERT_TRUE(open());
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(heading().isEmpty());
    EXPECT_FALSE(panel()->descriptionText());
    EXPECT_EQ(panel()->shownAgenda(), SoloclassroomDescriptionWidgets::agendaLines());
    EXPECT_EQ(panel()->shownAgenda().size(), 5);
    EXPECT_EQ(panel()->shownAgenda().first(),
              "Fundamental Concepts: Brief overview of key principles and laws in physics.");
    EXPECT_TRUE(page->topicsPanel()->chapterCards().empty());
    EXPECT_EQ(page->topicsPanel()->heading()->title(), "Solo Recording");
    const auto asked = requestsTo(kCatalogue);
    ASSERT_EQ(asked.size(), 1u);
    // The two requests identify themselves differently. The catalogue POST has the key from the
    // settings as its entire body and no Authorization header, while the material GET below sends
    // the user's token.
    EXPECT_EQ(asked[0].json.dump(), R"({"secret_key":"legacy-key"})");
    EXPECT_FALSE(asked[0].hasHeader("Authorization"));

    held->release(0, catalogue(kSoloTopics));
    // The material is asked for only after the catalogue has been read, so once its two tiles are
    // there, names, heading and description can be checked without further waits.
    ASSERT_TRUE(waitUntil([&] { return tiles() == 2; }));
    EXPECT_EQ(topicNames(), (QStringList{"Alternating current", "Ray optics"}));
    EXPECT_EQ(heading(), "Alternating current");
    ASSERT_TRUE(panel()->descriptionText());
    EXPECT_EQ(panel()->descriptionText()->text(), topicDescription(36));
    EXPECT_EQ(panel()->descriptionText()->textFormat(), Qt::PlainText);
    const auto materials = requestsTo(kMaterialPrefix);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0].path, materialPath("36"));
    EXPECT_EQ(materials[0].header("Authorization"), "Token tok-7");

    FileBoxComponent* files = panel()->files();
    EXPECT_EQ(files->docType(), "solo");
    EXPECT_EQ(files->layoutName(), "horizontal");
    EXPECT_FALSE(files->panelViewer());
    ASSERT_EQ(files->chipCount(), 3);
    for (int i = 0; i < files->chipCount(); ++i)
        EXPECT_TRUE(files->chip(i)->downloadButton()) << i;
    EXPECT_TRUE(win.toasts().isEmpty());
}

// The card alone fills heading and description, whatever the catalogue does. A refused catalogue
// adds no topic cards, asks for no material and raises no toast, leaving the card's text in place.
TEST_F(SoloclassTopicDetailTest, ACardShowsAtOnceAndItsMaterialOnlyAfterACatalogue)
{
    const struct {
        const char* what;
        CannedReply reply;
        bool loadsMaterial;
    } cases[] = {
        {"HTTP 201 with status true", catalogue(kSoloTopics), true},
        {"HTTP 200", catalogue(kSoloTopics, 200), false},
        {"status false", catalogue(kSoloTopics, 201, false), false},
        {"an id that is not a number", catalogue(Json::array({{{"id", "x"}, {"name", "X"}}})),
         false},
        {"an error status", CannedReply::json({{"error", "down"}}, 500), false},
        {"an answer that does not read", CannedReply{201, "application/json", "[1,", {}}, false},
    };
    auto held = win.backend.hold("POST", kCatalogue);
    win.backend.on("GET", materialPath("36"), material(2, 1));
    // The hold collects arrivals across all the cases, so case 0 is arrival 0, case 1 is arrival 1
    // and so on. Each round waits for index + 1 arrivals and then answers number index.
    std::size_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t materialsBefore = requestsTo(kMaterialPrefix).size();
        ASSERT_TRUE(open(kCurrentTopic));
        ASSERT_TRUE(held->waitForArrivals(index + 1));
        EXPECT_EQ(heading(), "Alternating current");
        ASSERT_TRUE(panel()->descriptionText());
        EXPECT_EQ(panel()->descriptionText()->text(), topicDescription(36));
        EXPECT_EQ(requestsTo(kMaterialPrefix).size(), materialsBefore);

        // Created before the release, so that it is already watching when the answer is read.
        test::RepliesRead read;
        held->release(index++, c.reply);
        if (c.loadsMaterial) {
            EXPECT_TRUE(waitUntil([&] { return tiles() == 2; }));
            EXPECT_EQ(topicNames().size(), 2);
        } else {
            // The material is asked for as the catalogue's answer is read.
            ASSERT_TRUE(read.waitFor(kCatalogue, 1));
            EXPECT_EQ(requestsTo(kMaterialPrefix).size(), materialsBefore);
            EXPECT_TRUE(page->topicsPanel()->chapterCards().empty());
            EXPECT_EQ(heading(), "Alternating current");
            EXPECT_EQ(tiles(), 0);
        }
        EXPECT_TRUE(win.toasts().isEmpty());
        close();
    }
}

// The cards are opened with an empty description, so the text shown for 36 can only come from the
// lookup by id.
TEST_F(SoloclassTopicDetailTest, TheDescriptionIsTheTablesTextForAWholeNumberId)
{
    const struct {
        const char* id;
        QString text; // empty: the title alone
    } cases[] = {{"36", topicDescription(36)}, {"20", QString()}, {"x7", QString()}};
    // These two hold the premise of the cases: 36 has a text in the table and 20 has none. Without
    // them, a changed table could leave the cases comparing empty with empty.
    ASSERT_FALSE(cases[0].text.isEmpty());
    ASSERT_TRUE(topicDescription(20).isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(open({QString::fromLatin1(c.id), QStringLiteral("Topic"), {}, {}}));
        EXPECT_EQ(heading(), "Topic");
        QLabel* text = panel()->descriptionText();
        // A missing label counts as empty text here, so the expected value for 20 and x7 is simply
        // an empty string.
        EXPECT_EQ(text ? text->text() : QString(), c.text);
        close();
    }
}

TEST_F(SoloclassTopicDetailTest, AnEmptyCatalogueWithoutATopicAsksForNoMaterial)
{
    win.backend.on("POST", kCatalogue, catalogue(Json::array()));
    test::RepliesRead read;
    ASSERT_TRUE(open());
    // The material is asked for as the catalogue's answer is read.
    ASSERT_TRUE(read.waitFor(kCatalogue, 1));
    EXPECT_TRUE(requestsTo(kMaterialPrefix).empty());
    EXPECT_TRUE(heading().isEmpty());
    EXPECT_FALSE(panel()->descriptionText());
    ASSERT_TRUE(page->topicsPanel()->emptyText());
    EXPECT_EQ(page->topicsPanel()->emptyText()->text(), "No items");
    EXPECT_TRUE(page->topicsPanel()->chapterCards().empty());
}

TEST_F(SoloclassTopicDetailTest, ATappedTopicShowsAtOnceAndItsMaterialWhenItArrives)
{
    win.backend.on("POST", kCatalogue, catalogue(kSoloTopics));
    win.backend.on("GET", materialPath("36"), material(2, 1));
    // Only topic 20 is held. Topic 36 is answered directly, which gives the page two tiles that
    // must survive the tap until the new material is in.
    auto held = win.backend.hold("GET", materialPath("20"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return tiles() == 2; }));

    tapTopic(1);
    EXPECT_EQ(heading(), "Ray optics");
    EXPECT_FALSE(panel()->descriptionText()); // 20 has no text in the table
    EXPECT_EQ(page->card().id, "20");
    EXPECT_EQ(tiles(), 2); // the earlier topic's material until the answer
    test::settleEvents();
    EXPECT_TRUE(panel()->isVisible()) << "the panel stays in sight while the material loads";
    ASSERT_TRUE(held->waitForArrivals(1));
    held->release(0, material(1, 4));
    ASSERT_TRUE(waitUntil([&] { return tiles() == 1; }));
    EXPECT_EQ(panel()->files()->chipCount(), 4);
    EXPECT_EQ(topicNames().size(), 2);
}

// Reverses the order of two answers: 36 is asked for first but answered after 20. Applying the
// late one would turn 1 tile and 4 chips into 2 tiles and 1 chip.
TEST_F(SoloclassTopicDetailTest, AnOlderTopicsMaterialArrivingLastIsDropped)
{
    win.backend.on("POST", kCatalogue, catalogue(kSoloTopics));
    auto held = win.backend.hold("GET", materialPath("36"));
    win.backend.on("GET", materialPath("20"), material(1, 4));
    ASSERT_TRUE(open(kCurrentTopic));
    // The request for 36 must be out before the tap, or there would be no older answer to drop. As
    // it stays held, the page's readiness is judged by the topic names and not by tiles.
    ASSERT_TRUE(held->waitForArrivals(1));
    ASSERT_TRUE(waitUntil([&] { return topicNames().size() == 2; }));
    tapTopic(1);
    ASSERT_TRUE(waitUntil([&] { return tiles() == 1; }));
    test::RepliesRead read;
    held->release(0, material(2, 1));
    ASSERT_TRUE(read.waitFor(materialPath("36"), 1));
    EXPECT_EQ(tiles(), 1);
    EXPECT_EQ(heading(), "Ray optics");
    EXPECT_EQ(panel()->files()->chipCount(), 4);
}

// Material counts only with HTTP 200, unlike the catalogue, which needs 201. The first case
// therefore sends two good recordings and still expects none to be shown.
TEST_F(SoloclassTopicDetailTest, MaterialOtherThanA200AnswerShowsNone)
{
    const struct {
        const char* what;
        CannedReply reply;
    } cases[] = {
        {"HTTP 201", material(2, 2, 201)},
        {"an error status", CannedReply::json({{"error", "down"}}, 500)},
        {"an answer that does not read", CannedReply{200, "application/json", "[1,", {}}},
    };
    win.backend.on("POST", kCatalogue, catalogue(kSoloTopics));
    // Topic 36 loads properly in each round, so reaching zero tiles after the tap proves that the
    // old material was cleared and not that nothing had ever been there.
    win.backend.on("GET", materialPath("36"), material(2, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop relies on this taking the place of the previous case's reply for the same path.
        win.backend.on("GET", materialPath("20"), c.reply);
        ASSERT_TRUE(open(kCurrentTopic));
        ASSERT_TRUE(waitUntil([&] { return tiles() == 2 && topicNames().size() == 2; }));
        tapTopic(1);
        ASSERT_TRUE(waitUntil([&] { return tiles() == 0; }));
        ASSERT_TRUE(panel()->recordings()->emptyText());
        EXPECT_EQ(panel()->recordings()->emptyText()->text(), "No data available for this topic.");
        ASSERT_TRUE(panel()->files()->emptyText());
        EXPECT_EQ(panel()->files()->emptyText()->text(), "No files or notes for this topic.");
        test::settleEvents();
        EXPECT_TRUE(panel()->recordings()->emptyText()->isVisible());
        EXPECT_EQ(heading(), "Ray optics");
        EXPECT_TRUE(win.toasts().isEmpty());
        close();
    }
}

// Two limits lie next to each other: description and agenda share a row from 600 up, while the
// upcoming panel needs more than 600. Width 600 is thus the one case with a row but no panel.
TEST_F(SoloclassTopicDetailTest, DescriptionAndAgendaStandSideBySideFrom600)
{
    win.backend.on("POST", kCatalogue, catalogue(kSoloTopics));
    win.backend.on("GET", materialPath("36"), material(2, 1));
    ASSERT_TRUE(open(kCurrentTopic));
    auto* row = page->findChild<ContentWithUpcomingPanel*>();
    ASSERT_TRUE(row);
    const struct {
        int width;
        bool sideBySide;
        bool upcomingPanel;
        // Running totals. Opening at 1000 loads once and 601 is still wide, so 1; 600 drops the
        // panel and loads again, so 2; 599 stays narrow, so still 2; back at 601 it is 3.
        std::size_t catalogueLoads; // the window turning narrow or wide loads again
    } cases[] = {
        {601, true, true, 1}, {600, true, false, 2}, {599, false, false, 2}, {601, true, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        win.w.resize(c.width);
        ASSERT_TRUE(waitUntil([&] { return requestsTo(kCatalogue).size() == c.catalogueLoads; }));
        ASSERT_TRUE(waitUntil([&] { return topicNames().size() == 2; }));
        // Each catalogue asks for the topic's material once; the panel shows once it is in.
        ASSERT_TRUE(waitUntil([&] {
            return requestsTo(kMaterialPrefix).size() == c.catalogueLoads && panel() &&
                   panel()->isVisible();
        }));
        test::settleEvents();
        EXPECT_EQ(panel()->sideBySide(), c.sideBySide);
        EXPECT_EQ(row->panel() != nullptr, c.upcomingPanel);
        const QRect description = panel()->descriptionSection()->geometry();
        const QRect agenda = panel()->agendaSection()->geometry();
        if (c.sideBySide) {
            EXPECT_EQ(description.top(), agenda.top());
            EXPECT_NEAR(description.width(), agenda.width(), 1);
            // QRect::right() is left + width - 1, hence the extra 1. A description at 0 with width
            // 280 has right 279, and an agenda starting at 300 gives 300 - 279 - 1 = 20. bottom()
            // works the same way in the stacked case.
            EXPECT_EQ(agenda.left() - description.right() - 1, 20);
        } else {
            EXPECT_EQ(description.left(), agenda.left());
            EXPECT_EQ(agenda.top() - description.bottom() - 1, 20);
        }
    }
}

// Needs no catalogue reply, since the button is there without topics. The route count is taken
// first, so the test doesn't depend on how many routes the window starts with.
TEST_F(SoloclassTopicDetailTest, SoloRecordOpensTheSoloFormAsADismissibleDialog)
{
    ASSERT_TRUE(open());
    const std::size_t routes = win.routes().size();
    QPushButton* button = page->topicsPanel()->soloRecordButton();
    EXPECT_EQ(button->text(), "Solo record");
    EXPECT_EQ(button->width(), SoloclassroomTopicsWidgets::kButtonWidth);
    QTest::mouseClick(button, Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(win.routes().size(), routes + 1);
    const Navigator::Route& top = win.routes().back();
    EXPECT_EQ(top.kind, RouteKind::Dialog);
    EXPECT_TRUE(top.dismissible);
    ASSERT_TRUE(top.content);
    auto* form = top.content->findChild<ScheduleSoloClass*>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->previousFileCount(), 0);
}

} // namespace
} // namespace ulvo

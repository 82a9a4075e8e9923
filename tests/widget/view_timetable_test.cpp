/*
 * Checks the timetable viewer against a fake server: which documents it lists, who may delete
 * them, what it shows when there are none and how it fits the window. A test sets the server's
 * reply before open(), because opening the dialog is what sends the request. The reply comes
 * later, so tests wait with eventually() before they read the entries, and requests are counted to
 * show that one opening loads once.
 */
#include "support/documents_fixture.h"
#include "widget/popups/deleteTimetable/delete_timetable.h"
#include "widget/popups/pdfviewer/pdf_timetable.h"
#include "widget/popups/viewTimetable/view_timetable.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::DocumentsTest;
using test::settleEvents;

// The helpers are public because the case table below calls them through a Timetables&, which
// protected access would not allow from a derived test class.
class Timetables : public DocumentsTest {
public:
    // Returns once the dialog is up, which may be before the list has loaded. The result is null
    // if the route holds something else; that is recorded as a failure, but the caller still gets
    // the pointer.
    ViewTimetable* open()
    {
        const auto id = showViewTimetable(window->app);
        settleEvents();
        auto* dialog = qobject_cast<ViewTimetable*>(navigator()->content(id));
        EXPECT_TRUE(dialog);
        if (dialog) {
            EXPECT_EQ(dialog->routeId(), id);
        }
        return dialog;
    }
    void answerTimetables(const nlohmann::ordered_json& data, int status = 200)
    {
        server().on("GET", kTimetables,
                    CannedReply::json({{"message", "ok"}, {"data", data}}, status));
    }
    nlohmann::ordered_json timetable(int id, const std::string& path)
    {
        return {{"id", id}, {"url", address(path)}, {"createdAt", ""}, {"updatedAt", ""}};
    }
    // The text and the list must have swapped places: showing the message above a visible list
    // does not count.
    bool showsNothing(ViewTimetable* dialog)
    {
        return dialog->emptyText()->isVisible() && !dialog->list()->isVisible() &&
               dialog->emptyText()->text() == QStringLiteral("There is no time table available");
    }
};

TEST_F(Timetables, OneDocumentPerRecordInTheServersOrderWithDeleteForATeacherOnly)
{
    serveDocument("/tt/b.pdf", test::makePdf(2));
    serveDocument("/tt/a.pdf", test::makePdf(1));
    // Neither ascending ids nor sorted paths give the order 5, 3, so a dialog that sorted that way
    // would fail. The page counts 2 and 1 tie each entry to its own document.
    answerTimetables({timetable(5, "/tt/b.pdf"), timetable(3, "/tt/a.pdf")});

    for (const std::int64_t userType : {0, 1}) {
        SCOPED_TRACE(userType);
        signIn(userType);
        // requestsTo() still holds the first pass's request during the second, so the check is for
        // one more than before, not for one.
        const std::size_t asked = requestsTo(kTimetables).size();
        ViewTimetable* dialog = open();
        ASSERT_TRUE(eventually([&] { return dialog->entries().size() == 2; }));
        settleEvents();
        const auto sent = requestsTo(kTimetables);
        ASSERT_EQ(sent.size(), asked + 1);
        EXPECT_EQ(sent.back().header("Authorization"), "Token tok-1");

        const auto entries = dialog->entries();
        EXPECT_EQ(entries[0]->timetable().id, 5);
        EXPECT_EQ(entries[1]->timetable().id, 3);
        EXPECT_EQ(entries[0]->url(), QString::fromStdString(address("/tt/b.pdf")));
        EXPECT_TRUE(eventually([&] { return entries[0]->pageCount() == 2; }));
        EXPECT_TRUE(eventually([&] { return entries[1]->pageCount() == 1; }));
        for (PdfTimeTable* entry : entries) {
            EXPECT_EQ(entry->height(), ViewTimetable::kBoxHeight);
            if (userType == 1) {
                ASSERT_TRUE(entry->deleteButton());
                EXPECT_EQ(entry->deleteButton()->toolTip(), QStringLiteral("Delete"));
                EXPECT_TRUE(entry->deleteButton()->isVisible());
            } else {
                EXPECT_EQ(entry->deleteButton(), nullptr);
            }
        }
        EXPECT_TRUE(dialog->list()->isVisible());
        EXPECT_EQ(dialog->list()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(dialog->emptyText()->isVisible());
        dialog->closeDialog();
        settleEvents();
    }
}

TEST_F(Timetables, DeleteAsksAboutThatTimetableAboveTheViewer)
{
    signIn(1);
    serveDocument("/tt/a.pdf", test::makePdf(1));
    // Both records share a document, so only the id tells them apart. The click on entry 1 must
    // therefore lead to 9.
    answerTimetables({timetable(3, "/tt/a.pdf"), timetable(9, "/tt/a.pdf")});
    ViewTimetable* dialog = open();
    ASSERT_TRUE(eventually([&] { return dialog->entries().size() == 2; }));
    settleEvents();

    QTest::mouseClick(dialog->entries()[1]->deleteButton(), Qt::LeftButton);
    auto* popup = qobject_cast<DeleteTimeTablePopup*>(navigator()->topContent());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->timetableId(), 9);
    EXPECT_EQ(popup->viewerRoute(), dialog->routeId());
    QTest::mouseClick(popup->closeButton(), Qt::LeftButton);
    settleEvents();
    // Closing the question removes it alone and leaves the viewer on top again.
    EXPECT_EQ(navigator()->topContent(), dialog);
}

TEST_F(Timetables, EmptyFailedOrNot200ShowTheEmptyText)
{
    signIn();
    struct Case {
        const char* name;
        std::function<void(Timetables&)> arrange;
        const char* logged; // a console line it leaves, if any
    };
    const Case cases[] = {
        {"empty list", [](Timetables& t) { t.answerTimetables(nlohmann::ordered_json::array()); },
         nullptr},
        {"server error",
         [](Timetables& t) {
             t.server().on("GET", kTimetables, CannedReply{500, "application/json", "{}", {}});
         },
         "Error: "},
        {"201",
         [](Timetables& t) {
             // The body holds a valid record, so an empty dialog can only come from the status:
             // 201 is refused although it is a success code.
             t.answerTimetables(nlohmann::ordered_json::array({t.timetable(1, "/tt/a.pdf")}), 201);
         },
         "Failed to load timetable data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const std::size_t asked = requestsTo(kTimetables).size();
        ViewTimetable* dialog = open();
        QSignalSpy loaded(dialog, &ViewTimetable::timetableListChanged);
        ASSERT_TRUE(eventually([&] { return requestsTo(kTimetables).size() == asked + 1; }));
        // The failing cases are known to be over by their console line, the empty list by its
        // change signal. Checking sooner would pass merely because nothing had arrived yet.
        if (c.logged)
            EXPECT_TRUE(eventually([&] { return console.contains(c.logged); }))
                << console.messages().join("\n").toStdString();
        else
            EXPECT_TRUE(eventually([&] { return loaded.count() == 1; }));
        // Gives a late entry time to appear before its absence is checked.
        settleEvents(10);
        EXPECT_TRUE(dialog->timetableList().empty());
        EXPECT_TRUE(dialog->entries().empty());
        EXPECT_TRUE(showsNothing(dialog));
        dialog->closeDialog();
        settleEvents();
    }
}

TEST_F(Timetables, LoadsOnceAndKeepsTheInsetOnlyInAWideWindow)
{
    signIn();
    answerTimetables(nlohmann::ordered_json::array());
    ViewTimetable* dialog = open();
    ASSERT_TRUE(eventually([&] { return requestsTo(kTimetables).size() == 1; }));

    const QPoint wide = dialog->mapTo(&window->window, QPoint());
    EXPECT_EQ(wide.x(), kDialogInset.left());
    // Goes through several widths and ends at 500, where the dialog has to start at 0 and fill all
    // 500 pixels. The request count must still be 1, so a new layout may not load the list again.
    window->resize(600);
    window->resize(900);
    window->resize(500);
    settleEvents(10);
    EXPECT_EQ(requestsTo(kTimetables).size(), 1u);
    const QRect narrow(dialog->mapTo(&window->window, QPoint()), dialog->size());
    EXPECT_EQ(narrow.left(), 0);
    EXPECT_EQ(narrow.width(), 500);
}

} // namespace
} // namespace ulvo

// A module missing from the client's module folder: the screen that needs it says so at once,
// and the rest of the client goes on. Each case runs this program again from a layout like the
// build's in which that one module is absent, so the loader really finds nothing.
#include "journeys/journey_fixture.h"

#include "platform/ui/platform_module.h"
#include "support/child_process.h"
#include "support/wait.h"
#include "widget/style/circular_progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace ulvo::test {
namespace {

using Json = nlohmann::ordered_json;

const QString kMissing = QString::fromLatin1(kModuleMissingMessage);

// The first visible widget on screen named so, or of that class or one derived from it.
QWidget* shownPart(const QWidget* root, const QString& name)
{
    const QByteArray type = "ulvo::" + name.toLatin1();
    // Unlike showsScreen, this accepts derived classes too. It takes the first visible match among
    // the descendants of root; root itself is not tried.
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible() && (w->objectName() == name || w->inherits(type.constData())))
            return w;
    return nullptr;
}

// The notice stands in that part of the screen, where a user can read it.
::testing::AssertionResult noticeIn(const QWidget* root, const QString& name)
{
    // The part is looked up anew on each poll, because it may not exist yet or may be replaced
    // while the client works.
    if (!waitUntil([&] {
            const QWidget* part = shownPart(root, name);
            return part && !shownWidgets(part, kMissing).empty();
        }))
        return ::testing::AssertionFailure()
               << "no notice of the missing part in " << name.toStdString();
    return readable(shownWidgets(shownPart(root, name), kMissing).front());
}

// From the home to the lecture whose recording and notes the institute serves.
::testing::AssertionResult openLecture(const QWidget* root)
{
    // Both buttons read "View Details", so the text near each tells them apart: first the level,
    // then lecture 3, the lectureNo that serveInstitute lists. That text is awaited before the
    // click, as the lists load from the backend.
    for (const auto& [name, near] :
         {std::pair{QStringLiteral("View Details"), QStringLiteral("Level Alpha")},
          std::pair{QStringLiteral("View Details"), QStringLiteral("Lecture 3")}}) {
        if (auto shown = waitForShown(root, near); !shown)
            return shown;
        if (auto clicked = clickOnNear(root, name, near); !clicked)
            return clicked;
    }
    return waitForShown(root, QStringLiteral("Recording-1"));
}

// Disabled because it holds only where the module is absent: MissingModule below starts it by name
// in a child process, so a new name has to be changed there too.
TEST_P(Journey, DISABLED_WithoutThePdfModuleEveryDocumentSaysSoAtOnce)
{
    // Stands over the fixture's fake viewer for this test only. As a local it goes out of scope
    // before TearDown and before the fixture's own layers, so the layers end in reverse order.
    ScopedLayer<PdfViewPlatform> real{PdfViewPlatform::createDefault()};
    serveInstitute(0);
    const std::string timetable = backend.baseUrl().toStdString() + "/files/timetable.pdf";
    backend.on("GET", "/generic/get-all-timetable",
               CannedReply::json({{"message", "ok"},
                                  {"data", {{{"id", 3}, {"url", timetable}, {"createdAt", ""}}}}}));
    // notesPdf is filled by serveInstitute, so this answer has to be registered after that call.
    backend.on("GET", "/files/timetable.pdf",
               CannedReply{200, "application/pdf", notesPdf.toStdString(), {}});
    ASSERT_TRUE(signInAs(QStringLiteral("asha@example.com")));
    letToastsPass();
    ASSERT_TRUE(openLecture(screen()));
    ASSERT_TRUE(waitForShown(QStringLiteral("notes.pdf")));
    ASSERT_TRUE(clickOn(QStringLiteral("notes.pdf")));

    ASSERT_TRUE(noticeIn(screen(), QStringLiteral("PdfFileDialog")));
    // A hidden spinner may remain in the tree, so visibility is checked, not existence. The dialog
    // is there, as noticeIn has just found it.
    for (const CircularProgress* spinner :
         shownPart(screen(), QStringLiteral("PdfFileDialog"))->findChildren<CircularProgress*>())
        EXPECT_FALSE(spinner->isVisible()) << "the viewer still waits";
    ASSERT_TRUE(pressKey(Qt::Key_Escape));

    // The calendar's timetable, whose address comes with the list.
    ASSERT_TRUE(clickNavigation(QStringLiteral("Calendar"), QStringLiteral("Calendar")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Newton's laws")));
    ASSERT_TRUE(clickOn(QStringLiteral("View Time Table")));
    ASSERT_TRUE(noticeIn(screen(), QStringLiteral("PdfDocumentView")));
    for (const CircularProgress* spinner :
         shownPart(screen(), QStringLiteral("PdfDocumentView"))->findChildren<CircularProgress*>())
        EXPECT_FALSE(spinner->isVisible()) << "the timetable still waits";
    ASSERT_TRUE(pressKey(Qt::Key_Escape));

    // The rest goes on; no viewer asked for what it could not show.
    const std::size_t homeLoads = requestsTo("/schedule-live-class/get-all").size();
    ASSERT_TRUE(clickNavigation(QStringLiteral("Home"), QStringLiteral("Home")));
    ASSERT_TRUE(waitForRequest("/schedule-live-class/get-all", homeLoads + 1));
    // Checked at the end, since an absent request cannot be waited for: the whole journey has had
    // its chance to send one.
    EXPECT_TRUE(requestsTo("/generic/open-file").empty());
    EXPECT_TRUE(requestsTo("/files/notes.pdf").empty());
    EXPECT_TRUE(requestsTo("/files/timetable.pdf").empty());
}

TEST_P(Journey, DISABLED_WithoutTheWebEngineModuleThePlayerAndTheExamPortalSaySo)
{
    ScopedLayer<WebViewPlatform> real{WebViewPlatform::createDefault()};
    serveInstitute(0);
    // An answer is registered although the case ends by expecting no request for it: the portal is
    // to give its notice without asking for a token.
    backend.on("GET", "/generic/get-exam-token", CannedReply::json({{"token", "exam-1"}}));
    ASSERT_TRUE(signInAs(QStringLiteral("asha@example.com")));
    letToastsPass();
    ASSERT_TRUE(openLecture(screen()));
    ASSERT_TRUE(clickOn(QStringLiteral("Recording-1")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("RecordingPlayerDesktopScreen")));
    ASSERT_TRUE(noticeIn(screen(), QStringLiteral("WebviewMacOs")));
    // The recording's details stay usable beside it.
    EXPECT_TRUE(shows(screen(), QStringLiteral("notes.pdf")));

    ASSERT_TRUE(clickNavigation(QStringLiteral("Exam Portal"), QStringLiteral("ExamPortal")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("ExamPortalPlayer")));
    ASSERT_TRUE(noticeIn(screen(), QStringLiteral("ExamPortalPlayer")));
    EXPECT_FALSE(shows(screen(), QStringLiteral("Please wait to load exam portal...")));

    ASSERT_TRUE(clickNavigation(QStringLiteral("Calendar"), QStringLiteral("Calendar")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Newton's laws")));
    EXPECT_TRUE(requestsTo("/generic/get-exam-token").empty());
}

TEST_P(Journey, DISABLED_WithoutTheChartsModuleTheRatingsChartSaysSo)
{
    // No layer is swapped in here, as the fixture has no fake for the charts. The user is the
    // teacher, and topic id 1 in the first answer below leads to the rating details registered
    // under /1.
    serveInstitute(1);
    backend.on("POST", "/webservices/apis/subject_wise_topics",
               CannedReply::json({{"status", true},
                                  {"response_message", "done"},
                                  {"result", Json::array({{{"id", "1"}, {"name", "kinematics"}}})}},
                                 201));
    backend.on("GET", "/generic/topic-feedback-rating-details/1",
               CannedReply::json(
                   {{"topicDetails", Json::array({{{"id", 1},
                                                   {"rating", 5},
                                                   {"topicId", "1"},
                                                   {"raterId", "9"},
                                                   {"raterName", "Ravi"},
                                                   {"feedback", "Clear and calm"},
                                                   {"createdAt", "2026-12-02T10:00:00.000Z"},
                                                   {"updatedAt", "2026-12-02T10:00:00.000Z"}}})},
                    {"topicId", "1"}}));
    ASSERT_TRUE(signInAs(QStringLiteral("meera@example.com")));
    letToastsPass();
    ASSERT_TRUE(waitForShown(QStringLiteral("Rating & Feedback")));
    ASSERT_TRUE(clickOnNear(QStringLiteral("See All"), QStringLiteral("Rating & Feedback")));
    ASSERT_TRUE(waitForShown(QStringLiteral("View Details")));
    ASSERT_TRUE(clickOn(QStringLiteral("View Details")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("RatingFeedbackDetail")));

    ASSERT_TRUE(noticeIn(screen(), QStringLiteral("DonutChart")));
    // The ratings themselves are read without the chart.
    ASSERT_TRUE(waitForShown(QStringLiteral("Clear and calm")));
}

// Runs one case above in a child: this program linked into a fresh layout like the build's,
// with every module of the build but `module`.
struct MissingCase {
    const char* module;
    // Must equal the name of a case above, as it goes into the child's filter.
    const char* test;
};

TEST(MissingModule, TheScreenThatNeedsItSaysSoAtOnce)
{
    const MissingCase cases[] = {
        {"ulvo_pdf", "DISABLED_WithoutThePdfModuleEveryDocumentSaysSoAtOnce"},
        {"ulvo_webengine", "DISABLED_WithoutTheWebEngineModuleThePlayerAndTheExamPortalSaySo"},
        {"ulvo_charts", "DISABLED_WithoutTheChartsModuleTheRatingsChartSaysSo"},
    };
    const QString program = QCoreApplication::applicationFilePath();
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.module);
        // Beside the build's own programs, so the program can be linked rather than copied.
        QTemporaryDir layout(programs.filePath(QStringLiteral("../missing-module-XXXXXX")));
        ASSERT_TRUE(layout.isValid());
        const QDir bin(layout.filePath(QStringLiteral("bin")));
        ASSERT_TRUE(bin.mkpath(QStringLiteral(".")));
        const QString copy = bin.filePath(QFileInfo(program).fileName());
        // A hard link gives the program a new folder without copying it; where linking fails, as
        // across file systems, it is copied. A symbolic link would not do: on Linux Qt resolves
        // it, and the child would take the build's folder for its own.
        ASSERT_TRUE(::link(QFile::encodeName(program).constData(),
                           QFile::encodeName(copy).constData()) == 0 ||
                    QFile::copy(program, copy));
        QString absent;
        for (const char* name : {"ulvo_webengine", "ulvo_pdf", "ulvo_charts"}) {
            const QString built = platformModulePaths(QString::fromLatin1(name)).front();
            // Keeps the module's place relative to the program. With programs in /b/tests and a
            // module at /b/lib/m.so, the relative path is ../lib/m.so, and under /b/x/bin it
            // becomes /b/x/lib/m.so. cleanPath removes the "..", so the path can be compared with
            // the child's message.
            const QString placed = QDir::cleanPath(bin.filePath(programs.relativeFilePath(built)));
            if (qstrcmp(name, c.module) == 0) {
                absent = placed;
                continue;
            }
            // The others must be there, or the child would miss more than the one module and could
            // fail for the wrong reason.
            ASSERT_TRUE(QFileInfo::exists(built)) << built.toStdString();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(placed).path()));
            ASSERT_TRUE(QFile::link(built, placed));
        }

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Picks one case at the wide size; the star matches the instantiation's prefix, Widths.
        // Without the second flag gtest would pass over the case, as its name starts with
        // DISABLED_.
        child.start(
            copy,
            {QStringLiteral("--gtest_filter=*/Journey.%1/1280px").arg(QString::fromLatin1(c.test)),
             QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForStarted(10000));
        const bool finished = child.waitForFinished(240000);
        // A child still running after four minutes is stopped before its output is read, and the
        // assertion comes after the read so that its failure can show that output.
        if (!finished)
            stopChild(child);
        const std::string out = QString::fromUtf8(child.readAll()).toStdString();
        ASSERT_TRUE(finished) << "the child did not finish:\n" << out;
        EXPECT_EQ(child.exitCode(), 0) << out;
        // The exit code is not enough: a filter that matches nothing can also end with 0, and so
        // does a skipped case.
        EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out;
        const std::string told = "Module " + std::string(c.module) + " unavailable: not found at " +
                                 absent.toStdString();
        // For ulvo_pdf the text begins "Module ulvo_pdf unavailable: not found at". It shows that
        // the module was looked for at the place left empty, and not that it was found and failed
        // to load.
        EXPECT_NE(out.find(told), std::string::npos) << out;
    }
}

} // namespace
} // namespace ulvo::test

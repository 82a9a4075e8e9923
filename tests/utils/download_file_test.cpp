/*
 * Drives document downloads, from the press on a chip's button to the saved file, with a scripted
 * folder chooser and a temporary folder. A press asks the server for the document's address, then
 * opens the chooser, then fetches the bytes and saves them under a name made from the file's key.
 * Replies and chooser answers have to be in place before they are asked for. The download runs on
 * after the click returns, so tests wait for a toast, a log line, a request or a file. Toasts and
 * chooser requests pile up within a test, so repeated rounds count them.
 */
#include "support/documents_fixture.h"
#include "utils/ui/downloadFile.h"
#include "widget/filebox/file_box_component.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

namespace ulvo {
namespace {

using test::CannedReply;
using test::DocumentsTest;
using test::settleEvents;

// The id reaches the server as docId, and what follows the key's last slash gives the saved name:
// "a/same.pdf" is saved as same.pdf.
LiveClassRoomFile file(std::int64_t id, const QString& key)
{
    LiveClassRoomFile f;
    f.id = id;
    f.key = key;
    return f;
}

// A file that cannot be opened reads as empty, so a match with non-empty bytes also proves that it
// is there.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Downloads : public DocumentsTest {
public:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so its failure has to be
        // looked up here before the fixture is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.isValid());
        signIn(1);
    }

    // The chips of one file list on a page of their own.
    FileBoxComponent* place(std::vector<LiveClassRoomFile> list)
    {
        // The page has no parent here; the navigator takes it over and deletes it after pop(), and
        // the box goes with it.
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* box = new FileBoxComponent(std::move(list), "live", "vertical", true, false);
        column->addWidget(box);
        column->addStretch();
        navigator()->push(page, Transition::None);
        settleEvents();
        return box;
    }
    void pressDownload(FileBoxComponent* box, int index)
    {
        QToolButton* icon = box->chip(index)->downloadButton();
        ASSERT_TRUE(icon->isVisible());
        QTest::mouseClick(icon, Qt::LeftButton);
    }
    // Earlier toasts still count, so this cannot tell a second download from a first with the same
    // message.
    bool toastShown(const QString& text)
    {
        return eventually([&] { return toasts().contains(text); });
    }
    // Hidden files are listed so that a leftover temporary file would show, while subfolders are
    // left out. Names come sorted, with "same (1).pdf" before "same.pdf" because a space sorts
    // before a dot.
    QStringList filesInFolder() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A console line about a failed download, and none that names the document's address.
    void expectQuietFailure(int from, const std::string& documentPath)
    {
        // The log line has to come first: checks for something absent would pass at once while the
        // download still ran.
        EXPECT_TRUE(eventually([&] { return loggedSince(from, "Error downloading PDF: "); }));
        for (const QString& line : console.messages())
            EXPECT_FALSE(line.contains(QString::fromStdString(documentPath))) << line.toStdString();
        EXPECT_FALSE(toasts().contains(QStringLiteral("file downloaded successfully")));
    }

    QTemporaryDir folder;
};

TEST_F(Downloads, TheAddressComesBeforeTheChooserAndTheBytesLandInTheChosenFolder)
{
    const QByteArray pdf = test::makePdf(2);
    // Holding the address reply stops the download between its first two steps, so the check for
    // no chooser runs while the address is still on its way.
    auto held = server().hold("GET", kOpenFile);
    serveDocument("/store/notes.pdf", pdf);
    chooser().answerPick({folder.path()});
    auto* box = place({file(3, "class/notes.pdf")});

    pressDownload(box, 0);
    ASSERT_TRUE(held->waitForArrivals(1));
    settleEvents();
    EXPECT_TRUE(chooser().requests.empty()); // no chooser before the address has come
    held->release(0, CannedReply::json(
                         {{"status", true}, {"data", {{"getUrl", address("/store/notes.pdf")}}}}));

    ASSERT_TRUE(toastShown(QStringLiteral("file downloaded successfully")));
    ASSERT_EQ(chooser().requests.size(), 1u);
    EXPECT_EQ(chooser().requests.front().mode, FileRequest::Mode::Folder);
    // It opens in the user's Downloads folder (in the test's own home).
    const QString downloads = QDir::homePath() + QStringLiteral("/Downloads");
    EXPECT_EQ(chooser().requests.front().directory, downloads);
    EXPECT_TRUE(QFileInfo(downloads).isDir());
    EXPECT_EQ(readFile(folder.filePath("notes.pdf")), pdf);
    EXPECT_EQ(filesInFolder(), QStringList{"notes.pdf"}); // no temporary file left
    // The document's own request carries no Authorization.
    const auto fetched = requestsTo("/store/notes.pdf");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_FALSE(fetched.front().hasHeader("Authorization"));
}

TEST_F(Downloads, ACancelledChooserSaysNoDirectorySelectedAndFetchesNothing)
{
    answerAddress(address("/store/notes.pdf"));
    // The document is there to be fetched, so the empty request list below comes from the cancel
    // and not from a missing reply.
    serveDocument("/store/notes.pdf", test::makePdf(1));
    chooser().answerCancel();
    auto* box = place({file(3, "notes.pdf")});

    pressDownload(box, 0);
    ASSERT_TRUE(toastShown(QStringLiteral("No directory selected.")));
    EXPECT_EQ(chooser().requests.size(), 1u);
    EXPECT_EQ(requestsTo(kOpenFile).size(), 1u);
    EXPECT_TRUE(requestsTo("/store/notes.pdf").empty());
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(Downloads, TheSameNameTwiceKeepsBothFiles)
{
    const QByteArray first = test::makePdf(1, "first");
    const QByteArray second = test::makePdf(3, "second");
    // Each docId gets its own address, so the two chips fetch different bytes although both keys
    // end in same.pdf: docId 2 leads to /store/2.pdf.
    server().on("GET", kOpenFile, [this](const test::RecordedRequest& r) {
        const std::string id = r.query.find("docId")->second;
        return CannedReply::json(
            {{"status", true}, {"data", {{"getUrl", address("/store/" + id + ".pdf")}}}});
    });
    serveDocument("/store/1.pdf", first);
    serveDocument("/store/2.pdf", second);
    chooser().answerPick({folder.path()});
    chooser().answerPick({folder.path()});
    auto* box = place({file(1, "a/same.pdf"), file(2, "b/same.pdf")});

    pressDownload(box, 0);
    ASSERT_TRUE(toastShown(QStringLiteral("file downloaded successfully")));
    EXPECT_EQ(readFile(folder.filePath("same.pdf")), first);
    pressDownload(box, 1);
    // The first toast still counts, so the second download is awaited by its file. The name may
    // appear only once the bytes are complete, since they are read right after.
    ASSERT_TRUE(eventually([&] { return QFile::exists(folder.filePath("same (1).pdf")); }));
    EXPECT_EQ(readFile(folder.filePath("same (1).pdf")), second);
    EXPECT_EQ(readFile(folder.filePath("same.pdf")), first);
    EXPECT_EQ(filesInFolder(), (QStringList{"same (1).pdf", "same.pdf"}));
}

TEST_F(Downloads, AFailedDownloadLeavesNoNewFileKeepsTheOldOneAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void(Downloads&)> arrange; // the document's address and the folder
        std::function<void(Downloads&)> verify = {};
    };
    const Case cases[] = {
        {"404",
         [](Downloads& t) {
             t.server().on("GET", "/store/doc.pdf",
                           CannedReply{404, "application/pdf", "not the document", {}});
             t.answerAddress(t.address("/store/doc.pdf"));
             t.chooser().answerPick({t.folder.path()});
         }},
        {"refused connection",
         [](Downloads& t) {
             int port = 0;
             {
                 test::FakeBackend gone; // a port that nobody listens on any more
                 port = gone.port();
             }
             t.answerAddress("https://127.0.0.1:" + std::to_string(port) + "/store/doc.pdf");
             t.chooser().answerPick({t.folder.path()});
         }},
        {"unwritable folder",
         [](Downloads& t) {
             t.serveDocument("/store/doc.pdf", test::makePdf(1));
             t.answerAddress(t.address("/store/doc.pdf"));
             // Even root cannot create a file under a path whose folder is a plain file.
             const QString notAFolder = t.folder.filePath("plain-file");
             QFile f(notAFolder);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             t.chooser().answerPick({notAFolder});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString old = folder.filePath("doc.pdf");
        {
            QFile f(old);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("the older file");
        }
        c.arrange(*this);
        // Taken after arrange(), since the unwritable case itself adds plain-file to the folder.
        const QStringList before = filesInFolder();
        auto* box = place({file(8, "x/doc.pdf")});
        // Requests pile up over the rounds, so the wait is for one more than before: 1, then 2,
        // then 3.
        const std::size_t asked = chooser().requests.size();
        const int from = mark();

        pressDownload(box, 0);
        ASSERT_TRUE(eventually([&] { return chooser().requests.size() == asked + 1; }));
        expectQuietFailure(from, "/store/doc.pdf");
        EXPECT_TRUE(toastShown(QStringLiteral("Could not open the document")));
        EXPECT_EQ(readFile(old), QByteArray("the older file"));
        EXPECT_EQ(filesInFolder(), before);
        if (c.verify)
            c.verify(*this);
        navigator()->pop();
        settleEvents();
    }
}

TEST_F(Downloads, ARefusedOrFailedAddressRequestOpensNoChooser)
{
    auto* box = place({file(4, "x/doc.pdf")});

    answerAddress(address("/store/doc.pdf"), /*status=*/false);
    pressDownload(box, 0);
    // The next reply replaces this one, so the first request must have arrived before the server
    // is set up again.
    ASSERT_TRUE(eventually([&] { return requestsTo(kOpenFile).size() == 1; }));

    server().on("GET", kOpenFile, CannedReply{500, "application/json", "{}", {}});
    pressDownload(box, 0);
    ASSERT_TRUE(eventually([&] { return console.contains("Error: "); }));
    settleEvents();
    EXPECT_TRUE(chooser().requests.empty());
    // Each says the document could not be had.
    EXPECT_EQ(toasts(), QStringList(2, QStringLiteral("Could not open the document")));
}

TEST_F(Downloads, OnlyHttpsDocumentAddressesAreFetched)
{
    test::FakeBackend plain; // http
    plain.on("GET", "/store/doc.pdf", CannedReply{200, "application/pdf", "%PDF", {}});
    QTemporaryDir elsewhere;
    QFile local(elsewhere.filePath("doc.pdf"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(test::makePdf(1));
    local.close();

    for (const QString& refused :
         {plain.baseUrl() + "/store/doc.pdf", QUrl::fromLocalFile(local.fileName()).toString()}) {
        SCOPED_TRACE(refused.toStdString());
        const int from = mark();
        // An answer stands ready in case a chooser opens after all; it stays unused and is cleared
        // at the end of the round.
        chooser().answerPick({folder.path()});
        // QCoro::waitFor does not return when its task throws, so this relies on
        // downloadPdfToFolder dealing with its own failure.
        QCoro::waitFor(downloadPdfToFolder(window->app, refused, "doc.pdf"));
        EXPECT_TRUE(loggedSince(from, "Error downloading PDF: not an https address"));
        chooser().answers.clear();
    }
    EXPECT_EQ(plain.requestCount(), 0u);
    EXPECT_TRUE(chooser().requests.empty());
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(Downloads, HostileNamesAreSavedVisibleAsPdfsInsideTheChosenFolderReplacingNothing)
{
    const QByteArray pdf = test::makePdf(1);
    serveDocument("/store/doc.pdf", pdf);
    answerAddress(address("/store/doc.pdf"));
    // The chosen folder is a home folder, with the user's own files.
    const QString home = folder.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home + "/doc.pdf")); // a folder of that name
    const std::map<QString, QByteArray> own = {
        {".bashrc", "alias ll='ls -l'\n"},
        {"notes.pdf", "the user's notes"},
        {"bashrc.pdf", "an older download"},
    };
    for (const auto& [name, bytes] : own) {
        QFile f(home + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // QFile::exists() follows links and says false for this one, so a search for a free name that
    // asked only that would take link.pdf for free.
    ASSERT_TRUE(QFile::link(home + "/nowhere", home + "/link.pdf")); // a link that leads nowhere

    struct Case {
        QString key;
        QString saved;
    };
    // The order matters, because each saved file takes its name away from later cases. The key
    // x/../../.bashrc is cut to .bashrc, loses its dot and gains .pdf; bashrc.pdf is already
    // there, so it becomes "bashrc (1).pdf", and the next case gets (2). Backslashes cut like
    // slashes, direction marks and control characters drop out, and .PDF counts as the ending
    // while .sh does not. When nothing is left, the name is built from the file's id.
    const Case cases[] = {
        {"x/../../.bashrc", "bashrc (1).pdf"},
        {"x/.bashrc", "bashrc (2).pdf"},
        {"x/notes.pdf", "notes (1).pdf"},
        {"x/doc.pdf", "doc (1).pdf"},
        {"x/link.pdf", "link (1).pdf"},
        {QStringLiteral("x/invoice\u202Efdp.sh"), "invoicefdp.sh.pdf"},
        {QStringLiteral("x/\u2067report\u2069\u200F.PDF"), "report.PDF"},
        {QStringLiteral("x/bad\nname\t.pdf"), "badname.pdf"},
        {"x/..\\..\\evil.pdf", "evil.pdf"},
        {"x/ ..  . ...hidden . .", "hidden.pdf"},
        {"x/<font color=red size=7>X<img src=x.png>",
         "<font color=red size=7>X<img src=x.png>.pdf"},
        {"x/..", "document-30.pdf"},
        {"x/.", "document-31.pdf"},
        {"x/", "document-32.pdf"},
        {QStringLiteral("x/\u202E\a"), "document-33.pdf"},
        // A zero-width character before the dot must not keep the file hidden.
        {QStringLiteral("x/ \uFEFF\u200B.profile"), "profile.pdf"},
    };
    std::vector<LiveClassRoomFile> list;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int n = static_cast<int>(i);
        // The ids feed the fallback names: case 11 (x/..) gets 30 + 11 - 11 = 30 and so
        // document-30.pdf, and case 14 gets 33. The cases before them get 100 to 110, which appear
        // in no expected name.
        list.push_back(file(n < 11 ? 100 + n : 30 + n - 11, cases[i].key));
    }
    auto* box = place(list);

    // QDir::System is needed for the link that leads nowhere to be listed at all.
    QStringList expected =
        QDir(home).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // entryList() sorts without regard to case and sort() with it, so both lists are put in the
    // same order before they are compared.
    expected.sort();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].key.toStdString());
        chooser().answerPick({home});
        pressDownload(box, i);
        ASSERT_TRUE(eventually([&] { return QFile::exists(home + "/" + cases[i].saved); }));
        EXPECT_EQ(readFile(home + "/" + cases[i].saved), pdf);
        expected << cases[i].saved;
        expected.sort();
        QStringList shown = QDir(home).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                 QDir::NoDotAndDotDot);
        shown.sort();
        EXPECT_EQ(shown, expected);
    }
    // The user's own files are as they were, and nothing landed outside the chosen folder.
    for (const auto& [name, bytes] : own)
        EXPECT_EQ(readFile(home + "/" + name), bytes) << name.toStdString();
    EXPECT_TRUE(QFileInfo(home + "/doc.pdf").isDir());
    EXPECT_EQ(QFileInfo(home + "/link.pdf").symLinkTarget(), home + "/nowhere");
    EXPECT_EQ(filesInFolder(), QStringList());
    EXPECT_EQ(downloadFileName("notes.pdf", "1"), QStringLiteral("notes.pdf"));
    // The second argument goes into the fallback name only in a plain form: neither "../1" nor a 0
    // with a line break does, and the name stays document.pdf.
    EXPECT_EQ(downloadFileName("..", "../1"), QStringLiteral("document.pdf"));
    EXPECT_EQ(downloadFileName("", "0\n"), QStringLiteral("document.pdf"));
}

TEST_F(Downloads, OnlyABodyThatBeginsAsAPdfIsSaved)
{
    answerAddress(address("/store/doc.pdf"));
    const QString old = folder.filePath("doc.pdf");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the older file");
    }
    auto* box = place({file(8, "x/doc.pdf")});
    // All are sent with status 200 and the type application/pdf, so only the bytes can give them
    // away. The header has to stand at the very start and in upper case, and %PDF alone is still
    // too short.
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"a script", "#!/bin/sh\nrm -rf ~\n"},
        {"a page", "<html><body>Sign in</body></html>"},
        {"empty", ""},
        {"shorter than the header", "%PDF"},
        {"the header after other bytes", " %PDF-1.7\n"},
        {"the header in lower case", "%pdf-1.7\n"},
    };
    // Toasts of earlier rounds stay in the list, so each round waits for the count to rise by one:
    // 1 after the script, 6 after the last case.
    qsizetype failures = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().on("GET", "/store/doc.pdf", CannedReply{200, "application/pdf", c.body, {}});
        chooser().answerPick({folder.path()});
        const int from = mark();
        pressDownload(box, 0);
        ASSERT_TRUE(eventually([&] {
            return toasts().count(QStringLiteral("file download failed")) == failures + 1;
        }));
        ++failures;
        EXPECT_TRUE(loggedSince(from, "Error downloading PDF: the document is not a PDF"));
        EXPECT_FALSE(toasts().contains(QStringLiteral("file downloaded successfully")));
        EXPECT_EQ(filesInFolder(), QStringList{"doc.pdf"}); // nothing written, not even for a while
        EXPECT_EQ(readFile(old), QByteArray("the older file"));
    }
    EXPECT_EQ(requestsTo("/store/doc.pdf").size(), std::size(cases));
}

TEST_F(Downloads, AChipRemovedMidDownloadStillGetsItsToast)
{
    const QByteArray pdf = test::makePdf(2);
    // Held at the document itself, so the address and the chooser are already done when this
    // request arrives.
    auto held = server().hold("GET", "/store/doc.pdf");
    answerAddress(address("/store/doc.pdf"));
    chooser().answerPick({folder.path()});
    // A QPointer turns null when the box is deleted, which is how the test knows that the chips
    // are really gone.
    QPointer<FileBoxComponent> box = place({file(6, "x/doc.pdf")});

    pressDownload(box, 0);
    ASSERT_TRUE(held->waitForArrivals(1));
    navigator()->pop(); // the page with its chips goes
    settleEvents();
    ASSERT_TRUE(box.isNull());
    held->release(0, CannedReply{200, "application/pdf", pdf.toStdString(), {}});

    ASSERT_TRUE(toastShown(QStringLiteral("file downloaded successfully")));
    EXPECT_EQ(readFile(folder.filePath("doc.pdf")), pdf);
}

} // namespace
} // namespace ulvo

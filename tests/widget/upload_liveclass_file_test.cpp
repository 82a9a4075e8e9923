/*
 * Drives the upload popup of a running class from click to server: the add button opens a panel, a
 * tap on its field puts a file from the fake dialog into the store's slice, and the upload button
 * sends the file to the test peer. The tests connect first, then call openPopup(), openPanel() and
 * pickThrough() in that order, as each works on what the one before returned or showed. Results
 * are read in three places that must agree: the panel's widgets, the slice and the peer's record
 * of what it received.
 */
#include "socket/mainsocket_fixture.h"
#include "support/fake_file_chooser.h"
#include "support/pixels.h"
#include "widget/popups/uploadLiveclassFile/ui/upload_liveclass_file_thunks.h"
#include "widget/popups/uploadLiveclassFile/upload_liveclass_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace ulvo {
namespace {

using json::Json;
using test::waitUntil;

// The teacher's "+" of a running class on a page of the client's window, over the root store,
// with the live-class server at the test peer and a file dialog the test answers.
class UploadFilePopupTest : public test::LiveClassTest {
protected:
    UploadFilePopupTest() = default;
    // Lets a derived fixture hand the peer its options at construction, as UploadSmallLimit does
    // with its payload limit.
    explicit UploadFilePopupTest(test::SocketPeer::Options options)
        : LiveClassTest(std::move(options))
    {
    }

    void SetUp() override
    {
        LiveClassTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function, so it has
        // to be looked for here. Without this the lines below would go on with a fixture the base
        // had not finished.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(files.isValid());
        store->dispatch(userdata::UpdateUserData{user(1)});
    }

    // Adding the popup to the layout makes it a child of the page, and the stretch keeps it at the
    // top with free space below for the panel. "room-1" comes back as the roomId in the messages
    // the tests expect. With Transition::None there is no animation to wait out before positions
    // are measured.
    UploadFilePopup* openPopup()
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("FilesPage"));
        auto* layout = new QVBoxLayout(page);
        auto* popup = new UploadFilePopup(QStringLiteral("room-1"));
        layout->addWidget(popup, 0, Qt::AlignLeft | Qt::AlignTop);
        layout->addStretch(1);
        window->navigator()->push(page, Transition::None);
        test::settleEvents();
        return popup;
    }

    // May return null: ASSERT_* cannot be used in a function that returns a value, so a failure is
    // only recorded here and the caller has to assert the pointer before using it.
    UploadFilePanel* openPanel(UploadFilePopup* popup)
    {
        QTest::mouseClick(popup->addButton(), Qt::LeftButton);
        test::settleEvents();
        UploadFilePanel* panel = popup->panel();
        EXPECT_TRUE(panel && panel->isVisible());
        return panel;
    }

    // Taps the field with the dialog answering a pick of `path`, or a cancel when empty.
    void pickThrough(UploadFilePanel* panel, const QString& path = {})
    {
        // The answer is set before the click, because the click is what makes the field ask the
        // dialog.
        if (path.isEmpty())
            chooser().answerCancel();
        else
            chooser().answerPick({path});
        QTest::mouseClick(panel->field(), Qt::LeftButton);
        test::settleEvents();
    }

    // The file is flushed and closed when `out` goes out of scope on return, so its bytes are on
    // disk before the caller can pick it. A name used twice overwrites the first file.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    test::FakeFileChooser& chooser() { return fileDialog.as<test::FakeFileChooser>(); }

    // Returns a reference into the store, so a test that compares before and after must take a
    // copy, as the one with the removed file does.
    const UploadLiveclassFileAppState& slice() const
    {
        return store->state().uploadLiveclassFileAppState;
    }

    // Each entry is the argument list of one message, so sent[0][0] is the first message's first
    // argument, the object that holds "files".
    std::vector<Json> uploads() const
    {
        return peer.received(QStringLiteral("upload_file_to_server"));
    }

    // The empty default lets lines without a "got" key pass by unmatched. The result is empty if
    // no upload was seen, hence the ASSERT_TRUE around the calls.
    std::optional<Json> waitForUpload()
    {
        return peer.waitForLine(
            [](const Json& l) { return l.value("got", "") == "upload_file_to_server"; });
    }

    // Waits for the popup to drop its panel, then checks once that the navigator has no such route
    // left. Either alone could hold while the other still kept the panel.
    bool panelClosed(UploadFilePopup* popup)
    {
        return waitUntil([popup] { return popup->panel() == nullptr; }) &&
               routesNamed(QStringLiteral("UploadFilePanel")) == 0;
    }

    // The peer reports a file as its length and SHA-256 digest, not its bytes, so expectations are
    // put in the same form: storedAs("second") gives "bytes" 6 and 64 lowercase hex digits.
    static Json storedAs(const QByteArray& bytes)
    {
        return Json{
            {"bytes", bytes.size()},
            {"sha256",
             QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString()}};
    }

    QTemporaryDir files;
    test::ScopedLayer<FileChooser> fileDialog{std::make_unique<test::FakeFileChooser>()};
};

// The type is Json rather than a string so that a case can expect null, which nullptr becomes.
struct UploadCase {
    const char* name;
    Json mimetype;
};

class UploadAPickedFile : public UploadFilePopupTest,
                          public ::testing::WithParamInterface<UploadCase> {};

TEST_P(UploadAPickedFile, SendsItIntoTheRoomAndTheAcknowledgementListsIt)
{
    ASSERT_TRUE(connectTo());
    UploadFilePopup* popup = openPopup();
    UploadFilePanel* panel = openPanel(popup);
    ASSERT_NE(panel, nullptr);
    // Under the "+", over the class without dimming it.
    const QPoint plus = popup->addButton()->mapTo(window->navigator(), QPoint(0, 0));
    // Button and panel are both mapped to the navigator, since positions relative to different
    // parents could not be compared.
    EXPECT_EQ(panel->mapTo(window->navigator(), QPoint(0, 0)),
              plus + QPoint(0, popup->addButton()->height()));
    // Samples a point 5 pixels in from the bottom right corner, far from the popup at the top
    // left. A dimming layer would shift it from the page's own window colour.
    const QImage shot = test::drawnImage(window->navigator());
    EXPECT_TRUE(test::nearColour(
        shot.pixelColor(window->navigator()->width() - 5, window->navigator()->height() - 5),
        window->navigator()->currentPage()->palette().color(QPalette::Window)));
    EXPECT_EQ(panel->field()->placeholderText(), QStringLiteral("Files to upload"));

    const QString name = QString::fromLatin1(GetParam().name);
    // 21 characters of text and 5000 of filling, so the peer should report 5021 bytes.
    const QByteArray bytes = "%PDF-1.4 class notes " + QByteArray(5000, 'x');
    pickThrough(panel, writeFile(name, bytes));
    ASSERT_EQ(chooser().requests.size(), 1u);
    const FileRequest& asked = chooser().requests[0];
    EXPECT_EQ(asked.mode, FileRequest::Mode::OpenFile);
    ASSERT_EQ(asked.filters.size(), 1u);
    // The dialog is asked for pdf alone in both cases. The fake hands back the path it was given
    // regardless, which is how scan.zzqx gets through.
    EXPECT_EQ(asked.filters[0].extensions, QStringList{QStringLiteral("pdf")});
    EXPECT_EQ(panel->field()->text(), name);

    // No events are settled between this click and the check of the slice, so the reset has to
    // happen within the click itself.
    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    // Emptied and closed at once, before the server answers.
    EXPECT_EQ(slice(), UploadLiveclassFileAppState{});
    EXPECT_TRUE(panelClosed(popup));
    ASSERT_TRUE(waitForUpload());
    // Json::array() is spelled out because bare braces around a single object can be read as that
    // object instead of a list of one.
    const Json expected = {{"roomType", "active"},
                           {"roomId", "room-1"},
                           {"files", Json::array({Json{{"name", GetParam().name},
                                                       {"mimetype", GetParam().mimetype},
                                                       {"data", storedAs(bytes)}}})}};
    EXPECT_EQ(uploads(), std::vector<Json>{Json::array({expected})});
    // The list fills only once the server's acknowledgement is back, so it is waited for. For
    // notes.pdf the key is "uploads/notes.pdf".
    ASSERT_TRUE(waitUntil(
        [this] { return store->state().previewDataAppState.previewDataFiles.size() == 1; }));
    EXPECT_EQ(store->state().previewDataAppState.previewDataFiles[0].key,
              QStringLiteral("uploads/") + name);

    UploadFilePanel* again = openPanel(popup);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->field()->text().isEmpty());
    EXPECT_EQ(again->field()->placeholderText(), QStringLiteral("Files to upload"));
}

// The suffix depends only on whether the type is null, and gtest needs unique names: a third case
// would need a new rule here.
INSTANTIATE_TEST_SUITE_P(
    ByName, UploadAPickedFile,
    ::testing::Values(UploadCase{"notes.pdf", "application/pdf"},
                      UploadCase{"scan.zzqx", nullptr}), // a name the lookup does not know
    [](const auto& info) { return info.param.mimetype.is_null() ? "UnknownType" : "Pdf"; });

TEST_F(UploadFilePopupTest, ThePickOutlivesACancelAFailureAndClosingAndANewPickReplacesIt)
{
    ASSERT_TRUE(connectTo());
    UploadFilePopup* popup = openPopup();
    UploadFilePanel* panel = openPanel(popup);
    ASSERT_NE(panel, nullptr);
    const QString first = writeFile(QStringLiteral("first.pdf"), "first");
    pickThrough(panel, first);
    ASSERT_EQ(panel->field()->text(), QStringLiteral("first.pdf"));

    {
        // Each step has a capture of its own, so the line looked for cannot come from the other
        // step.
        test::ConsoleCapture console;
        pickThrough(panel);
        EXPECT_TRUE(console.contains(QStringLiteral("User canceled the picker")));
    }
    {
        test::ConsoleCapture console;
        chooser().answerFailure(QStringLiteral("no window to show it in"));
        QTest::mouseClick(panel->field(), Qt::LeftButton);
        test::settleEvents();
        EXPECT_TRUE(
            console.contains(QStringLiteral("Error picking file: no window to show it in")));
    }
    EXPECT_EQ(panel->field()->text(), QStringLiteral("first.pdf"));
    EXPECT_EQ(slice().pickedFiles,
              (std::vector<PlatformFile>{{first, QStringLiteral("first.pdf")}}));

    // Closed by its icon, then by a tap outside: the pick stays each time.
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(panelClosed(popup));
    // The old pointer is of no use once the panel has closed, so it is replaced after each
    // reopening.
    panel = openPanel(popup);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->field()->text(), QStringLiteral("first.pdf"));
    QWidget* barrier = window->navigator()->topWidget();
    QTest::mouseClick(barrier, Qt::LeftButton, {},
                      QPoint(barrier->width() - 5, barrier->height() - 5));
    ASSERT_TRUE(panelClosed(popup));
    panel = openPanel(popup);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->field()->text(), QStringLiteral("first.pdf"));

    const QString second = writeFile(QStringLiteral("second.pdf"), "second");
    pickThrough(panel, second);
    EXPECT_EQ(panel->field()->text(), QStringLiteral("second.pdf"));
    // One entry, not two: a new pick replaces the list instead of adding to it.
    EXPECT_EQ(slice().pickedFiles,
              (std::vector<PlatformFile>{{second, QStringLiteral("second.pdf")}}));

    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForUpload());
    const std::vector<Json> sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0][0]["files"].size(), 1u);
    EXPECT_EQ(sent[0][0]["files"][0]["name"], "second.pdf");
    EXPECT_EQ(sent[0][0]["files"][0]["data"], storedAs("second"));
}

TEST_F(UploadFilePopupTest, UploadWithNothingPickedSendsAnEmptyListAndCloses)
{
    ASSERT_TRUE(connectTo());
    UploadFilePopup* popup = openPopup();
    UploadFilePanel* panel = openPanel(popup);
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    EXPECT_TRUE(panelClosed(popup));
    ASSERT_TRUE(waitForUpload());
    // The "files" key is still sent, as an empty array, when nothing was picked.
    EXPECT_EQ(uploads(),
              std::vector<Json>{Json::array(
                  {Json{{"roomType", "active"}, {"roomId", "room-1"}, {"files", Json::array()}}})});
    EXPECT_EQ(slice(), UploadLiveclassFileAppState{});
}

TEST_F(UploadFilePopupTest, AFileGoneSincePickingIsToldSendsNothingAndKeepsThePickAndPanel)
{
    ASSERT_TRUE(connectTo());
    UploadFilePopup* popup = openPopup();
    UploadFilePanel* panel = openPanel(popup);
    ASSERT_NE(panel, nullptr);
    const QString path = writeFile(QStringLiteral("gone.pdf"), "soon gone");
    pickThrough(panel, path);
    // The slice holds a path and a name, not the contents, so removing the file now makes the read
    // fail at upload.
    ASSERT_TRUE(QFile::remove(path));
    const UploadLiveclassFileAppState picked = slice();

    test::ConsoleCapture console;
    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    EXPECT_TRUE(console.contains(QStringLiteral("Error picking file: ")));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Could not read the file gone.pdf")});
    EXPECT_EQ(slice(), picked);
    EXPECT_EQ(popup->panel(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->field()->text(), QStringLiteral("gone.pdf"));

    // A file that is there is the marker: an upload of the gone one would have reached the
    // server before it.
    pickThrough(panel, writeFile(QStringLiteral("here.pdf"), "still here"));
    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForUpload());
    EXPECT_EQ(uploads().size(), 1u);
}

// A server that takes messages of at most 4096 bytes.
class UploadSmallLimit : public UploadFilePopupTest {
protected:
    // Static because it runs in the constructor's initialiser list, before the base class exists
    // and a member function could be called on it.
    static test::SocketPeer::Options smallLimit()
    {
        test::SocketPeer::Options options;
        options.maxPayload = 4096;
        return options;
    }
    UploadSmallLimit()
        : UploadFilePopupTest(smallLimit())
    {
    }
};

TEST_F(UploadSmallLimit, AFileOverTheLimitIsRefusedWithAToastAndTheClassGoesOn)
{
    ASSERT_TRUE(connectTo());
    UploadFilePopup* popup = openPopup();
    UploadFilePanel* panel = openPanel(popup);
    ASSERT_NE(panel, nullptr);
    // One byte over the limit of 4096. The toast is checked right after the click, with no wait
    // for the server.
    pickThrough(panel, writeFile(QStringLiteral("big.pdf"), QByteArray(4097, 'b')));
    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    EXPECT_EQ(toasts(), QStringList{liveclassupload::kFileTooLarge});
    EXPECT_EQ(slice().pickedFilesName, QStringLiteral("big.pdf"));
    EXPECT_EQ(popup->panel(), panel);

    // A file of the limit itself still goes, and the chat flows as before.
    const QByteArray fits(4096, 'f');
    pickThrough(panel, writeFile(QStringLiteral("fits.pdf"), fits));
    QTest::mouseClick(panel->uploadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForUpload());
    // Sent after the upload, so its return shows that the connection still carries messages both
    // ways. With no disconnects counted, the class did not merely recover by reconnecting.
    sendChatMessage(QStringLiteral("still here"));
    ASSERT_TRUE(waitUntil([this] {
        const auto& chat = store->state().chatWidgetAppState.chatMessages;
        return !chat.empty() && chat.back()->msg == QStringLiteral("still here");
    }));
    const std::vector<Json> sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0]["files"][0]["name"], "fits.pdf");
    EXPECT_EQ(sent[0][0]["files"][0]["data"], storedAs(fits));
    EXPECT_EQ(peerDisconnects(), 0);
}

} // namespace
} // namespace ulvo

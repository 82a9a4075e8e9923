#include "platform/platform.h"
#include "platform/ui/desktop_url_launcher.h"
#include "platform/ui/qt_file_chooser.h"
#include "platform/ui/system_clipboard.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_chooser.h"
#include "support/fake_url_launcher.h"
#include "support/wait.h"
#include "support/wait_task.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ulvo {
namespace {

// Qt's own dialog on the offscreen platform, over a folder of real files.
class FileChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"a.pdf", "b.PDF", "c.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("notes")));
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    static QFileDialog* openDialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    // Opens the dialog for the request, waits until it shows, lets `act` answer it, and waits
    // for the pick's outcome.
    FileChoice run(FileRequest request, const std::function<void(QFileDialog*)>& act)
    {
        request.directory = dir.path();
        QCoro::Task<FileChoice> task = chooser.choose(request);
        QFileDialog* dialog = nullptr;
        if (!test::waitUntil([&dialog] { return (dialog = openDialog()) != nullptr; })) {
            ADD_FAILURE() << "no file dialog shown";
            return FileChoice::failure(QStringLiteral("test"));
        }
        act(dialog);
        return test::waitRethrow(std::move(task));
    }

    // The dialog's own accept, as its "Open" or "Save" button runs it.
    static void accept(QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); }

    static void typeAndAccept(QFileDialog* dialog, const QString& names)
    {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            // Closed all the same, so the pick ends and the test fails on its outcome.
            ADD_FAILURE() << "the dialog has no file name field";
            dialog->reject();
            return;
        }
        edit->setText(names);
        accept(dialog);
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    QtFileChooser chooser{QtFileChooser::Dialog::Qt};
    const std::vector<FileFilter> pdf{{QStringLiteral("PDF"), {QStringLiteral("pdf")}}};
};

TEST_F(FileChooserTest, OpensWithoutBlockingTheEventLoop)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    FileRequest request;
    request.mode = FileRequest::Mode::OpenFiles;
    request.filters = pdf;
    const FileChoice choice = run(request, [&](QFileDialog* dialog) {
        EXPECT_TRUE(dialog->isModal());
        const int atOpen = ticks;
        EXPECT_TRUE(test::waitUntil([&] { return ticks >= atOpen + 5; }))
            << "the timer stopped while the dialog was open";
        typeAndAccept(dialog, QStringLiteral("\"a.pdf\" \"b.PDF\""));
    });
    ASSERT_TRUE(choice.picked()) << choice.error.toStdString();
    ASSERT_EQ(choice.files.size(), 2u);
    EXPECT_EQ(choice.files[0], (PlatformFile{dir.filePath(QStringLiteral("a.pdf")), "a.pdf"}));
    EXPECT_EQ(choice.files[1], (PlatformFile{dir.filePath(QStringLiteral("b.PDF")), "b.PDF"}));
}

TEST_F(FileChooserTest, CancelAndFailureAreToldApart)
{
    FileRequest request;
    request.filters = pdf;
    const FileChoice cancelled = run(request, [](QFileDialog* d) { d->reject(); });
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_TRUE(cancelled.files.empty());

    // A name typed past the filter is not taken.
    const FileChoice wrongType =
        run(request, [](QFileDialog* d) { typeAndAccept(d, QStringLiteral("c.txt")); });
    EXPECT_TRUE(wrongType.failed());
    EXPECT_TRUE(wrongType.error.contains(QStringLiteral("c.txt")));

    // The window goes while the dialog is open: the pick fails instead of hanging.
    const FileChoice gone = run(request, [this](QFileDialog*) { window.reset(); });
    EXPECT_TRUE(gone.failed());
}

TEST_F(FileChooserTest, ChoosesAFolderAndASaveName)
{
    FileRequest folder;
    folder.mode = FileRequest::Mode::Folder;
    const FileChoice f = run(folder, [this](QFileDialog* d) {
        d->selectFile(dir.filePath(QStringLiteral("notes")));
        accept(d);
    });
    ASSERT_TRUE(f.picked()) << f.error.toStdString();
    ASSERT_EQ(f.files.size(), 1u);
    EXPECT_EQ(f.files[0], (PlatformFile{dir.filePath(QStringLiteral("notes")), "notes"}));

    FileRequest save;
    save.mode = FileRequest::Mode::SaveName;
    save.filters = pdf;
    save.suggestedName = QStringLiteral("report");
    const FileChoice s = run(save, [](QFileDialog* d) { accept(d); });
    ASSERT_TRUE(s.picked()) << s.error.toStdString();
    ASSERT_EQ(s.files.size(), 1u);
    EXPECT_EQ(s.files[0], (PlatformFile{dir.filePath(QStringLiteral("report.pdf")), "report.pdf"}));
}

TEST(UrlLauncher, HandsOverOnlyWebAddresses)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://ulvo.example/portal?x=1", true},
        {"HTTP://ulvo.example", true},
        {"file:///bin/sh", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(UrlLauncher::canLaunch(QUrl(QString::fromLatin1(text))), ok) << text;
    // Refused before the system is asked.
    DesktopUrlLauncher launcher;
    EXPECT_FALSE(launcher.openUrl(QUrl(QStringLiteral("file:///bin/sh"))));
}

TEST(Clipboard, SystemClipboardKeepsTheText)
{
    Clipboard& clipboard = platform<Clipboard>(); // the real one unless a test installs a fake
    ASSERT_TRUE(dynamic_cast<SystemClipboard*>(&clipboard));
    clipboard.setText(QStringLiteral("rtmp://live.example/app"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("rtmp://live.example/app"));
}

// The fakes stand in through the registry, as screen tests use them.
TEST(PlatformFakes, AnswerThroughTheRegistryAndRecordWhatWasAsked)
{
    EXPECT_TRUE(dynamic_cast<QtFileChooser*>(&platform<FileChooser>()));
    test::ScopedLayer<FileChooser> files{std::make_unique<test::FakeFileChooser>()};
    test::ScopedLayer<UrlLauncher> links{std::make_unique<test::FakeUrlLauncher>()};
    test::ScopedLayer<Clipboard> board{std::make_unique<test::FakeClipboard>()};
    auto& chooser = files.as<test::FakeFileChooser>();
    chooser.answerPick({QStringLiteral("/tmp/a.pdf")});
    chooser.answerFailure(QStringLiteral("denied"));

    const std::vector<FileFilter> pdf{{QStringLiteral("PDF"), {QStringLiteral("pdf")}}};
    const FileChoice picked = test::waitRethrow(platform<FileChooser>().openFiles(pdf));
    ASSERT_TRUE(picked.picked());
    EXPECT_EQ(picked.files, (std::vector<PlatformFile>{{"/tmp/a.pdf", "a.pdf"}}));
    EXPECT_TRUE(test::waitRethrow(platform<FileChooser>().openFile(pdf)).failed());
    EXPECT_TRUE(test::waitRethrow(platform<FileChooser>().chooseFolder()).cancelled());
    ASSERT_EQ(chooser.requests.size(), 3u);
    EXPECT_EQ(chooser.requests[0].mode, FileRequest::Mode::OpenFiles);
    EXPECT_EQ(chooser.requests[0].filters[0].extensions, QStringList{QStringLiteral("pdf")});
    EXPECT_EQ(chooser.requests[2].mode, FileRequest::Mode::Folder);

    auto& launcher = links.as<test::FakeUrlLauncher>();
    EXPECT_TRUE(platform<UrlLauncher>().openUrl(QUrl(QStringLiteral("https://ulvo.example"))));
    launcher.refuse = true;
    EXPECT_FALSE(platform<UrlLauncher>().openUrl(QUrl(QStringLiteral("https://ulvo.example/x"))));
    EXPECT_EQ(launcher.asked.size(), 2u);
    EXPECT_EQ(launcher.opened.size(), 1u);

    platform<Clipboard>().setText(QStringLiteral("key"));
    EXPECT_EQ(board.as<test::FakeClipboard>().content, QStringLiteral("key"));
}

} // namespace
} // namespace ulvo

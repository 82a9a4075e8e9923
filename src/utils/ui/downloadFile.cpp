#include "utils/ui/downloadFile.h"

#include "base/logging.h"
#include "platform/file_chooser.h"
#include "platform/platform.h"
#include "utils/fetch_document.h"
#include "utils/ui/toaster.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <exception>
#include <memory>

namespace ulvo {

namespace {

void logFailure(const QString& reason)
{
    qCWarning(lcStorage).noquote() << "Error downloading PDF: " + reason;
}

// The user hears of every download that did not end in a file; the console gets why.
void fail(QWidget* window, const QString& reason)
{
    logFailure(reason);
    showDocumentFailure(window);
}

// How saving a document into the chosen folder ended.
struct Saved {
    enum class Outcome { Saved, NotPdf, Failed };
    Outcome outcome = Outcome::Failed;
    QString reason; // NotPdf, Failed: for the console
};

constexpr QByteArrayView kPdfMagic = "%PDF-";

// Taken names include folders and links, even a link that leads nowhere.
bool nameTaken(const QDir& folder, const QString& name)
{
    const QFileInfo info(folder.filePath(name));
    return info.exists() || info.isSymLink();
}

// Nothing reaches the disk before the first bytes show a PDF; the file is written beside its
// final name (hidden) and put under the first free name when complete, never over another file.
QCoro::Task<Saved> saveInto(QString folderPath, QString name, QString address)
{
    const QDir folder(folderPath);
    auto file = std::make_unique<QTemporaryFile>(folder.filePath(".ulvo-download-XXXXXX"));
    QByteArray head;
    bool notPdf = false;
    QString writeError;
    const auto write = [&](const QByteArray& chunk) {
        if (file->isOpen())
            return file->write(chunk) == chunk.size();
        head += chunk;
        if (head.size() < kPdfMagic.size())
            return true;
        if (!head.startsWith(kPdfMagic)) {
            notPdf = true;
            return false;
        }
        if (!file->open()) {
            writeError =
                QStringLiteral("the file could not be created (%1)").arg(file->errorString());
            return false;
        }
        const bool written = file->write(head) == head.size();
        head.clear();
        return written;
    };
    try {
        co_await fetchDocument(address, write);
    } catch (const std::exception& e) {
        if (notPdf)
            co_return Saved{Saved::Outcome::NotPdf, QStringLiteral("the document is not a PDF")};
        co_return Saved{Saved::Outcome::Failed,
                        writeError.isEmpty() ? QString::fromUtf8(e.what()) : writeError};
    }
    if (!file->isOpen()) // a body shorter than the PDF header
        co_return Saved{Saved::Outcome::NotPdf, QStringLiteral("the document is not a PDF")};
    if (!file->flush())
        co_return Saved{
            Saved::Outcome::Failed,
            QStringLiteral("the file could not be written (%1)").arg(file->errorString())};

    // Another file may take the name meanwhile: the rename never replaces it, the next name is
    // tried.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString free =
            nextFreeName(name, [&folder](const QString& n) { return nameTaken(folder, n); });
        if (free.isEmpty())
            break;
        if (file->rename(folder.filePath(free))) {
            file->setAutoRemove(false);
            co_return Saved{Saved::Outcome::Saved, {}};
        }
        if (!nameTaken(folder, free))
            co_return Saved{
                Saved::Outcome::Failed,
                QStringLiteral("the file could not be written (%1)").arg(file->errorString())};
    }
    co_return Saved{Saved::Outcome::Failed, QStringLiteral("no free file name in the folder")};
}

QCoro::Task<> download(QPointer<QWidget> window, QString address, QString fileName)
{
    if (!isDocumentAddress(address)) {
        fail(window, refusedDocumentAddress());
        co_return;
    }
    const FileChoice choice = co_await platform<FileChooser>().chooseFolder({}, downloadsFolder());
    if (!choice.picked() || choice.files.empty()) {
        if (choice.failed())
            qCWarning(lcStorage).noquote() << "Error choosing a folder: " + choice.error;
        showToast(window.data(), QStringLiteral("No directory selected."), ToastKind::Error);
        co_return;
    }

    const Saved saved = co_await saveInto(choice.files.front().path,
                                          downloadFileName(fileName, QString()), address);
    switch (saved.outcome) {
    case Saved::Outcome::Saved:
        showToast(window.data(), QStringLiteral("file downloaded successfully"),
                  ToastKind::Success);
        break;
    case Saved::Outcome::NotPdf:
        logFailure(saved.reason);
        showToast(window.data(), QStringLiteral("file download failed"), ToastKind::Error);
        break;
    case Saved::Outcome::Failed:
        fail(window, saved.reason);
        break;
    }
}

} // namespace

void showDocumentFailure(QWidget* window)
{
    showToast(window, QStringLiteral("Could not open the document"), ToastKind::Error);
}

QString downloadsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

QCoro::Task<> downloadPdfToFolder(QPointer<QWidget> context, QString address, QString fileName)
{
    // The download may outlive the chip that started it: it keeps only the window.
    QPointer<QWidget> window = context ? context->window() : nullptr;
    try {
        co_await download(window, std::move(address), std::move(fileName));
    } catch (const std::exception& e) {
        fail(window.data(), QString::fromUtf8(e.what()));
    } catch (...) {
        fail(window.data(), QStringLiteral("unknown error"));
    }
}

} // namespace ulvo

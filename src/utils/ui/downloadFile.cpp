#include "utils/ui/downloadFile.h"

#include "platform/file_chooser.h"
#include "platform/platform.h"
#include "utils/fetch_document.h"
#include "utils/ui/toaster.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>

namespace ulvo {

namespace {

void logFailure(const QString& reason)
{
    qWarning().noquote() << "Error downloading PDF: " + reason;
}

// The user hears of every download that did not end in a file; the console gets why.
void fail(QWidget* window, const QString& reason)
{
    logFailure(reason);
    showDocumentFailure(window);
}

// The file inside the folder, or empty when the name would leave it.
QString targetIn(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QString target = QDir::cleanPath(dir.absoluteFilePath(name));
    if (QFileInfo(target).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return {};
    return target;
}

QCoro::Task<> download(QPointer<QWidget> window, QString address, QString fileName)
{
    if (!isDocumentAddress(address)) {
        fail(window, refusedDocumentAddress());
        co_return;
    }
    const FileChoice choice = co_await platform<FileChooser>().chooseFolder();
    if (!choice.picked() || choice.files.empty()) {
        if (choice.failed())
            qWarning().noquote() << "Error choosing a folder: " + choice.error;
        showToast(window.data(), QStringLiteral("No directory selected."), ToastKind::Error);
        co_return;
    }

    const QString target =
        targetIn(choice.files.front().path,
                 isPlainFileName(fileName) ? fileName : QStringLiteral("document.pdf"));
    if (target.isEmpty()) {
        fail(window, QStringLiteral("the file name leaves the chosen folder"));
        co_return;
    }
    // Written beside the target and put in its place only when complete.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(window, QStringLiteral("the file could not be created (%1)").arg(file.errorString()));
        co_return;
    }
    try {
        co_await fetchDocument(address, [&file](const QByteArray& chunk) {
            return file.write(chunk) == chunk.size();
        });
    } catch (const std::exception& e) {
        file.cancelWriting();
        fail(window, QString::fromUtf8(e.what()));
        co_return;
    }
    if (!file.commit()) {
        fail(window, QStringLiteral("the file could not be written (%1)").arg(file.errorString()));
        co_return;
    }
    showToast(window.data(), QStringLiteral("file downloaded successfully"), ToastKind::Success);
}

} // namespace

void showDocumentFailure(QWidget* window)
{
    showToast(window, QStringLiteral("Could not open the document"), ToastKind::Error);
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar ch : name) {
        if (ch == u'/' || ch == u'\\' || ch.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString downloadFileName(const QString& fileName, const QString& fileIdText)
{
    if (isPlainFileName(fileName))
        return fileName;
    const QString fallback = QStringLiteral("document-%1.pdf").arg(fileIdText);
    return isPlainFileName(fallback) ? fallback : QStringLiteral("document.pdf");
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

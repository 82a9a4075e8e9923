/*
 * Shows a file dialog without blocking and turns what the user did into a FileChoice. choose()
 * sets up a QFileDialog from the request, suspends until DialogWaiter emits done, then checks the
 * returned URLs against the same filters the dialog offered. The outcome is a list of files, a
 * cancel, or a failure with a reason; one unacceptable entry fails the whole choice.
 */
#include "platform/ui/qt_file_chooser.h"

#include <QApplication>
#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace ulvo {

std::unique_ptr<FileChooser> FileChooser::createDefault()
{
    return std::make_unique<QtFileChooser>();
}

namespace detail {

DialogWaiter::DialogWaiter(QObject* dialog)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    if (fileDialog)
        connect(fileDialog, &QDialog::finished, this, [this](int result) {
            m_result = result;
            emit done();
        });
    // This signal carries no result, so a flag tells choose() that the dialog can no longer be
    // read.
    connect(dialog, &QObject::destroyed, this, [this] {
        m_destroyed = true;
        emit done();
    });
}

} // namespace detail

namespace {

// The window the dialog belongs to: the active one, else the first one shown. Never an earlier
// file dialog, which may still count as active while it is being deleted.
QWidget* dialogParent()
{
    const auto usable = [](QWidget* w) {
        return w && w->isVisible() && !w->inherits("QFileDialog");
    };
    if (QWidget* active = QApplication::activeWindow(); usable(active))
        return active;
    // Widgets with a parent are passed over, so the dialog hangs on an independent window and not
    // on another popup; with none usable it gets no parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (usable(w) && !w->parentWidget())
            return w;
    return nullptr;
}

bool allowed(const QString& path, const std::vector<FileFilter>& filters)
{
    if (filters.empty())
        return true;
    const QString name = QFileInfo(path).fileName();
    // The dot is part of the match: with "pdf", Notes.PDF passes and notespdf does not.
    for (const auto& f : filters)
        for (const auto& ext : f.extensions)
            if (name.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive))
                return true;
    return false;
}

PlatformFile record(const QString& path, FileRequest::Mode mode)
{
    // For a path ending in a slash QFileInfo::fileName() is empty, while QDir still gives the
    // folder's name.
    const QString name =
        mode == FileRequest::Mode::Folder ? QDir(path).dirName() : QFileInfo(path).fileName();
    return PlatformFile{path, name};
}

} // namespace

QStringList QtFileChooser::nameFilters(const std::vector<FileFilter>& filters)
{
    QStringList out;
    for (const auto& f : filters) {
        QStringList patterns;
        for (const auto& ext : f.extensions) {
            patterns << QStringLiteral("*.") + ext.toLower();
            // An extension without letters, such as "001", is the same in both cases and gets one
            // pattern instead of two.
            if (ext.toUpper() != ext.toLower())
                patterns << QStringLiteral("*.") + ext.toUpper();
        }
        out << QStringLiteral("%1 (%2)").arg(f.name, patterns.join(QLatin1Char(' ')));
    }
    return out;
}

QCoro::Task<FileChoice> QtFileChooser::choose(FileRequest request)
{
    // QFileDialog is a widget and needs a QApplication; under a plain QCoreApplication making one
    // would abort.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        co_return FileChoice::failure(QStringLiteral("no window system to show a file dialog"));

    // The parent window may delete the dialog during the wait; QPointer then turns null instead of
    // dangling.
    QPointer<QFileDialog> dialog =
        new QFileDialog(dialogParent(), request.title, request.directory);
    using Mode = FileRequest::Mode;
    switch (request.mode) {
    case Mode::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case Mode::OpenFiles:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Mode::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    case Mode::SaveName:
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets this one: with "pdf" first, "report" becomes
        // report.pdf and passes the type check below.
        if (!request.filters.empty() && !request.filters.front().extensions.isEmpty())
            dialog->setDefaultSuffix(request.filters.front().extensions.front());
        if (!request.suggestedName.isEmpty())
            dialog->selectFile(request.suggestedName);
        break;
    }
    if (request.mode != Mode::Folder && !request.filters.empty())
        dialog->setNameFilters(nameFilters(request.filters));
    if (m_dialog == Dialog::Qt)
        dialog->setOption(QFileDialog::DontUseNativeDialog);

    const auto waiter = std::make_unique<detail::DialogWaiter>(dialog.data());
    dialog->open(); // window-modal; returns at once
    co_await qCoro(waiter.get(), &detail::DialogWaiter::done);

    // Has to precede result() and selectedUrls(): with the dialog gone there is nothing to read.
    if (waiter->destroyed() || !dialog)
        co_return FileChoice::failure(QStringLiteral("the file dialog closed with its window"));
    const int result = waiter->result();
    const QList<QUrl> urls = dialog->selectedUrls();
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return FileChoice::cancel();

    FileChoice choice;
    choice.status = FileChoice::Status::Picked;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            co_return FileChoice::failure(QStringLiteral("not a local file: ") +
                                          url.toDisplayString());
        const QString path = url.toLocalFile();
        // The dialog's filters only narrow what it lists; a typed name can still have another
        // ending.
        if (request.mode != Mode::Folder && !allowed(path, request.filters))
            co_return FileChoice::failure(QStringLiteral("not an offered file type: ") +
                                          QFileInfo(path).fileName());
        choice.files.push_back(record(path, request.mode));
    }
    if (choice.files.empty())
        co_return FileChoice::failure(QStringLiteral("the dialog returned no file"));
    co_return choice;
}

} // namespace ulvo

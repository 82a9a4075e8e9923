/*
 * Takes a file from the file dialog into the running class. One thunk picks a file and stores it
 * in the slice as two actions; the other checks and reads the picked files, builds one JSON
 * message that carries their contents and hands it to the live connection. The slice is emptied
 * and the panel closed only after the connection has taken the message, so each earlier failure
 * leaves the pick for another try.
 */
#include "widget/popups/uploadLiveclassFile/ui/upload_liveclass_file_thunks.h"

#include "apiservices/multipart_upload.h"
#include "base/logging.h"
#include "base/task.h"
#include "navigation/navigator.h"
#include "platform/file_chooser.h"
#include "platform/mime_type.h"
#include "platform/platform.h"
#include "socket/mainsocket.h"
#include "socket/socketio/packet.h"
#include "utils/ui/toaster.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace ulvo::liveclassupload {

namespace {

// The store pointer is taken by value, so the coroutine's own frame keeps the store alive while it
// waits for the file dialog.
QCoro::Task<> pickFile(std::shared_ptr<AppStore> store)
{
    // Filled only by the handler below. Success, a cancel and an empty choice each leave through
    // co_return, so the warning at the end is reached only after a failure.
    QString error;
    try {
        std::vector<FileFilter> filters{{QStringLiteral("PDF"), {QStringLiteral("pdf")}}};
        const FileChoice choice = co_await platform<FileChooser>().openFile(std::move(filters));
        if (choice.cancelled()) {
            qCInfo(lcUi).noquote() << "User canceled the picker";
            co_return;
        }
        // A failure reported in the choice becomes an exception here, so that it ends in the same
        // handler as an exception thrown by the chooser.
        if (choice.failed())
            throw std::runtime_error(choice.error.toStdString());
        if (choice.files.empty())
            co_return;
        // The empty check above makes front() valid. Between these two dispatches the slice holds
        // the new file still under the old name.
        store->dispatch(UpdateLiveClassPickedFiles{choice.files});
        store->dispatch(UpdateLiveClassPickedFilesName{choice.files.front().name});
        co_return;
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    }
    qCWarning(lcUi).noquote() << "Error picking file: " + error;
}

// A picked file that cannot be read at Send: its name, and why for the console.
struct PickedFileUnreadable : std::runtime_error {
    // The base is initialised before the member, so the name is copied into the message first and
    // only then moved into `name`.
    PickedFileUnreadable(QString fileName, const QString& why)
        : std::runtime_error((fileName + QStringLiteral(": ") + why).toStdString())
        , name(std::move(fileName))
    {
    }
    QString name;
};

QByteArray readWhole(const PlatformFile& file)
{
    QFile in(file.path);
    if (!in.open(QIODevice::ReadOnly))
        throw PickedFileUnreadable(file.name, in.errorString());
    QByteArray data = in.readAll();
    // readAll() cannot report an error and returns whatever it has read. Without this check a read
    // that breaks off halfway would be sent as a shorter file.
    if (in.error() != QFileDevice::NoError)
        throw PickedFileUnreadable(file.name, in.errorString());
    return data;
}

// The share went out; a refusal or no answer is told where the panel was, or in the window.
std::function<void(const QString&)> toldWhenNotShared(QPointer<QWidget> panel)
{
    // The answer may come after the panel has closed, so its window is looked up now, while the
    // panel can still name it. If the window has gone too by then, the toast falls back to
    // navigatorKey().
    QPointer<QWidget> window(panel ? panel->window() : nullptr);
    return [window](const QString& failure) {
        if (failure.isEmpty())
            return;
        showToast(window ? window.data() : navigatorKey(), failure, ToastKind::Error);
    };
}

} // namespace

Thunk<AppState> pickFilesforliveclass()
{
    return [](std::shared_ptr<AppStore> store) { fireAndForget(pickFile(std::move(store))); };
}

Thunk<AppState> uploadFilesToServer(QWidget* context, std::vector<PlatformFile> pickedFiles,
                                    QString roomId)
{
    // The thunk holds the panel only through a guarded pointer, which turns null if the panel is
    // destroyed first.
    QPointer<QWidget> panel(context);
    return [panel, pickedFiles = std::move(pickedFiles),
            roomId = std::move(roomId)](std::shared_ptr<AppStore> store) {
        try {
            // The server drops the whole connection on a message over its limit; the socket
            // would refuse to send it anyway, with only a console line.
            const std::int64_t limit = liveMessageLimit();
            // The whole pick is checked before the first file is read, so a bad second file costs
            // no reading of the first.
            for (const PlatformFile& file : pickedFiles) {
                // QFileInfo gives size 0 for a missing file as well. isFile() keeps that case out
                // of this branch, so that readWhole() reports it as unreadable and not as empty.
                if (const QFileInfo info(file.path); info.isFile() && info.size() == 0) {
                    showToast(panel.data(), emptyFileMessage(file.name), ToastKind::Error);
                    return;
                }
                // A limit of 0 or less turns the check off. With a limit of 1000000, a file of
                // exactly 1000000 bytes passes and one of 1000001 is refused.
                if (limit > 0 && QFileInfo(file.path).size() > limit) {
                    showToast(panel.data(), kFileTooLarge, ToastKind::Error);
                    return;
                }
            }
            json::Json upload = json::Json::object();
            upload["roomType"] = "active";
            upload["roomId"] = json::str(roomId);
            json::Json files = json::Json::array();
            for (const PlatformFile& file : pickedFiles) {
                json::Json entry = json::Json::object();
                entry["name"] = json::str(file.name);
                const std::optional<QString> type = mimeTypeForExtension(file.name);
                // The key is present in every entry; it holds null when no type is found for the
                // file's name.
                entry["mimetype"] = type ? json::Json(json::str(*type)) : json::Json(nullptr);
                entry["data"] = socketio::bytesToJson(readWhole(file));
                files.push_back(std::move(entry));
            }
            upload["files"] = std::move(files);
            // Not sent: the pick and the panel stay for another try.
            if (!sendFileHandler(store, std::move(upload), toldWhenNotShared(panel))) {
                showToast(panel ? panel.data() : navigatorKey(), kNotConnectedNotSent,
                          ToastKind::Error);
                return;
            }
            // The message has been taken, but the server's answer may still be to come. A later
            // refusal is told through toldWhenNotShared() and does not bring the pick back.
            store->dispatch(UpdateLiveClassPickedFiles{{}});
            store->dispatch(UpdateLiveClassPickedFilesName{QString()});
            if (panel)
                if (Navigator* nav = Navigator::of(panel))
                    nav->removeRouteOf(panel);
        } catch (const PickedFileUnreadable& e) {
            // Told as the assignment form tells it; the pick and the panel stay for another try.
            qCWarning(lcUi).noquote() << "Error picking file: " + QString::fromStdString(e.what());
            showToast(panel ? panel.data() : navigatorKey(), UnreadableFileError(e.name).message(),
                      ToastKind::Error);
        } catch (const std::exception& e) {
            // Other exceptions reach the console alone, without a toast. This handler has to stay
            // below the one for PickedFileUnreadable, which is a std::exception too and would be
            // caught here first.
            qCWarning(lcUi).noquote() << "Error picking file: " + QString::fromStdString(e.what());
        }
    };
}

} // namespace ulvo::liveclassupload

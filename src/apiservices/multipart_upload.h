#pragma once

#include "platform/picked_file.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ulvo {

// One multipart form for the API host: the text fields in order, then one part named "files"
// per file.
struct MultipartUpload {
    QString path;           // below the API host's base address; each "{}" takes a parameter
    QStringList pathParams; // each percent-encoded as one path segment
    std::vector<std::pair<QString, QString>> fields;
    // Read from each file's path and sent under its name as application/octet-stream.
    std::vector<PlatformFile> files;
    // The header's value (getUserToken), sent as it is, also when empty.
    QString authorization;
    // Hears the share of the body sent so far, in whole percent, each time it grows; on the
    // caller's thread, never after the upload has completed.
    std::function<void(int percent)> uploadProgress{};
};

// How an upload ended once it was sent.
struct UploadOutcome {
    enum class Kind {
        Success,     // a status from 200 to 299
        ErrorStatus, // any other status; uploads follow no redirect, so a 3xx is one too
        NoAnswer,    // refused, lost or timed out before any answer
    };
    Kind kind = Kind::NoAnswer;
    int statusCode = 0; // 0 without an answer
    QByteArray body;    // the answer's body; empty when it was over kUploadReplyLimit
    QString errorText;  // ErrorStatus: the "error" text of the answer's JSON object, else ""

    bool succeeded() const { return kind == Kind::Success; }
    // The error toast of a failed upload: "Network error or server not reachable" without an
    // answer, else the answer's "error" text or "An unexpected error occurred".
    QString failureMessage() const;
};

// An answer body larger than this is not kept; the status still counts.
inline constexpr std::size_t kUploadReplyLimit = 1024 * 1024;

// A picked file that cannot be read (gone, a folder, no permission) or that holds nothing:
// nothing was sent.
class UnreadableFileError : public std::runtime_error {
public:
    explicit UnreadableFileError(QString fileName, bool empty = false);
    const QString& fileName() const { return m_fileName; }
    bool empty() const { return m_empty; }
    // The error toast, naming the file.
    QString message() const;

private:
    QString m_fileName;
    bool m_empty;
};

// The error toast for a picked file with nothing in it.
QString emptyFileMessage(const QString& fileName);

// Posts the form to the API host with a new HTTP client, with the header Authorization and the
// content type "multipart/form-data" with the body's boundary. The body is sent, and its files
// read, on a thread of its own, so a busy UI thread does not slow the transfer. Completes with the
// outcome once sent; throws UnreadableFileError for a file that cannot be opened and ApiError
// (Refused) for a request that cannot be made (a refused path parameter, an address that is not
// http(s), a line break in the Authorization value), in both cases before anything is sent.
//
//   MultipartUpload form{.path = "/generic/upload-timetable", .files = picked,
//                        .authorization = getUserToken(widget)};
//   const UploadOutcome out = co_await uploadMultipart(std::move(form));
QCoro::Task<UploadOutcome> uploadMultipart(MultipartUpload upload);

} // namespace ulvo

#pragma once

#include "platform/picked_file.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace ulvo {

// A group of files the dialog offers, e.g. {"PDF", {"pdf"}}.
struct FileFilter {
    QString name;
    QStringList extensions; // without the dot; matched in any letter case
};

struct FileRequest {
    enum class Mode {
        OpenFile,  // one existing file
        OpenFiles, // one or several existing files
        Folder,    // an existing folder
        SaveName,  // a path to save under (the file need not exist)
    };
    Mode mode = Mode::OpenFile;
    QString title;
    QString directory;               // where the dialog opens; empty: its default
    std::vector<FileFilter> filters; // empty: every file
    QString suggestedName;           // SaveName: the name it proposes
};

// The answer of a file dialog. A cancel and a failure are told apart: a cancel is the user's
// choice, a failure (no dialog could be shown, a pick that breaks the filters, the window gone)
// carries its reason.
struct FileChoice {
    enum class Status { Picked, Cancelled, Failed };
    Status status = Status::Cancelled;
    // Picked: the files in the dialog's order; for a folder or a save name, one entry (its path
    // and last name).
    std::vector<PlatformFile> files;
    QString error; // Failed: what went wrong, for the console

    bool picked() const { return status == Status::Picked; }
    bool cancelled() const { return status == Status::Cancelled; }
    bool failed() const { return status == Status::Failed; }

    static FileChoice cancel() { return {}; }
    static FileChoice failure(QString why) { return {Status::Failed, {}, std::move(why)}; }
};

// The host's file and folder dialogs. A call opens the dialog and returns at once; the task
// ends when the user has closed it. Never a nested event loop: socket events and replies go on
// meanwhile. The real layer needs widgets: reach it from ui code.
//
//   const FileChoice c = co_await platform<FileChooser>().openFiles({{"PDF", {"pdf"}}});
//   if (c.cancelled()) qInfo() << "User canceled the picker";
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QCoro::Task<FileChoice> choose(FileRequest request) = 0;

    QCoro::Task<FileChoice> openFile(std::vector<FileFilter> filters = {})
    {
        return choose(request(FileRequest::Mode::OpenFile, std::move(filters)));
    }
    QCoro::Task<FileChoice> openFiles(std::vector<FileFilter> filters = {})
    {
        return choose(request(FileRequest::Mode::OpenFiles, std::move(filters)));
    }
    QCoro::Task<FileChoice> chooseFolder(QString title = {}, QString directory = {})
    {
        FileRequest r = request(FileRequest::Mode::Folder, {});
        r.title = std::move(title);
        r.directory = std::move(directory);
        return choose(std::move(r));
    }
    QCoro::Task<FileChoice> chooseSaveName(QString suggestedName,
                                           std::vector<FileFilter> filters = {})
    {
        FileRequest r = request(FileRequest::Mode::SaveName, std::move(filters));
        r.suggestedName = std::move(suggestedName);
        return choose(std::move(r));
    }

    // The host's dialogs (platform/ui).
    static std::unique_ptr<FileChooser> createDefault();

private:
    static FileRequest request(FileRequest::Mode mode, std::vector<FileFilter> filters)
    {
        FileRequest r;
        r.mode = mode;
        r.filters = std::move(filters);
        return r;
    }
};

} // namespace ulvo

#pragma once

#include "base/ui/async_thunk.h"
#include "platform/picked_file.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace ulvo {

class PickedFile;
class ProgressButton;

// The calendar's "Upload Time Table" dialog: PDF files picked into its own view state and
// uploaded as timetables. "Upload" spins and ignores presses while its upload runs. The caller
// shows it as a dismissible dialog:
//
//   Navigator::of(this)->showDialog(new TimetableUpload);
class TimetableUpload : public QWidget {
    Q_OBJECT
public:
    explicit TimetableUpload(QWidget* parent = nullptr);

    const QStringList& pickedFilesName() const { return m_pickedFilesName; }
    PickedFile* pickedFiles() const { return m_picked; }
    ProgressButton* uploadButton() const { return m_button; }

private:
    void _chooseFile();
    void _removeFile(const QString& name);
    void _uploadTimetable();
    static QCoro::Task<> choose(QPointer<TimetableUpload> self);
    static QCoro::Task<> upload(QPointer<TimetableUpload> self, std::vector<PlatformFile> files,
                                TaskScope scope);
    void setPicks(std::vector<PlatformFile> files);

    QStringList m_pickedFilesName;
    std::vector<PlatformFile> m_pickedFiles; // the same files as m_pickedFilesName, in order
    PickedFile* m_picked = nullptr;
    ProgressButton* m_button = nullptr;
};

} // namespace ulvo

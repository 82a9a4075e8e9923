#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace ulvo {

class FileBoxComponent;
class ULVOHeading;
class UploadFilePopup;

// The class's details at the top of the left column: "Live Session", the topic, the time span
// and the class files, with the upload control and download icons for a teacher. Files shared
// during the class show at once. Its content scrolls inside the light-blue panel.
class LiveClassDetail : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit LiveClassDetail(QWidget* parent = nullptr);

    ULVOHeading* heading() const { return m_heading; }
    QLabel* topicLabel() const { return m_topic; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* filesTitle() const { return m_filesTitle; }
    // Beside "Files" while an upload into the class goes out: "Uploading 42%".
    QLabel* uploadShare() const { return m_uploadShare; }
    UploadFilePopup* uploadControl() const; // null for a student
    FileBoxComponent* files() const;

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const LecturesDetailResponseModelData& record,
                const RecList<LiveClassRoomFile>& files, bool teacher);
    void showUploadShare(std::optional<int> share);

    ULVOHeading* m_heading;
    QLabel* m_topic;
    QLabel* m_time;
    QLabel* m_filesTitle;
    QLabel* m_uploadShare;
    QHBoxLayout* m_filesRow;
    QVBoxLayout* m_column;
    QPointer<UploadFilePopup> m_upload;
    QPointer<FileBoxComponent> m_files;
};

} // namespace ulvo

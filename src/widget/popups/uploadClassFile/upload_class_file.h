#pragma once

#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "widget/popups/uploadClassFile/upload_class_file_redux.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace ulvo {

class PickedFile;
class ProgressButton;

using UploadClassFileStore = Store<UploadClassFileAppState>;

// The "Upload File" dialog that adds a PDF file to a live or solo class, under a local store of
// its own. The caller shows it with its options:
//
//   nav->showDialog(UploadClassFile::getScreen(classId, "live", [this] { refresh(); }),
//                   UploadClassFile::dialogOptions());
class UploadClassFile : public StoreScreen<UploadClassFileAppState> {
    Q_OBJECT
public:
    // The dialog for the class `classroomId` of kind `classtype` ("live" or "solo"); `onDone`
    // runs after a successful upload.
    static QWidget* getScreen(QString classroomId, QString classtype, std::function<void()> onDone);

    explicit UploadClassFile(std::function<void()> onDone, QWidget* parent = nullptr);

    // Dismissible, against the window's right edge from the top to the bottom; no margin to the
    // window's edges at 600 logical pixels and less.
    static DialogOptions dialogOptions();

    // What a successful upload runs.
    const std::function<void()>& onDone() const { return m_onDone; }

    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }
    PickedFile* pickedFiles() const { return m_picked; }
    ProgressButton* uploadButton() const { return m_button; }

protected:
    void attach(const std::shared_ptr<UploadClassFileStore>& store) override;

private:
    void dispatch(const Action& action);
    void render(const UploadClassFileAppState& state);

    std::function<void()> m_onDone;
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    PickedFile* m_picked = nullptr;
    ProgressButton* m_button = nullptr;
};

} // namespace ulvo

/*
 * Shows the upload dialog for one class and keeps it in step with its own store. getScreen seeds
 * the state, wraps the widget in a provider and returns the provider, which is the widget to show.
 * From there the flow is a loop: the picker and the button dispatch, the store's state changes,
 * and render writes names, loading and share back to the widgets.
 */
#include "widget/popups/uploadClassFile/upload_class_file.h"

#include "utils/byte_count_text.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/picked_file.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/form_dialog.h"
#include "widget/popups/uploadClassFile/ui/upload_class_file_thunks.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

namespace uc = uploadclassfile;

QWidget* UploadClassFile::getScreen(QString classroomId, QString classtype,
                                    std::function<void()> onDone)
{
    // The upload thunk reads both values from the state to address the class, so they must be in
    // place before the dialog is used.
    UploadClassFileAppState initial;
    initial.classtype = std::move(classtype);
    initial.classroomId = std::move(classroomId);
    auto* dialog = new UploadClassFile(std::move(onDone));
    auto* provider = getBaseScreen(uploadClassFileStateReducer, std::move(initial), dialog);
    provider->setObjectName(QStringLiteral("UploadClassFileDialog"));
    // Focus given to the provider goes on to the dialog inside it.
    provider->setFocusProxy(dialog);
    // The surface goes on the provider, the outer widget, and not on the dialog within.
    dialog::makeSurface(provider);
    return provider;
}

DialogOptions UploadClassFile::dialogOptions()
{
    DialogOptions options;
    options.dismissible = true;
    options.placement = DialogPlacement::RightEdge;
    return options;
}

// Keeps `onDone` as a member because each press of "Upload" builds a new thunk from it; a retry
// after a failed upload needs it again.
UploadClassFile::UploadClassFile(std::function<void()> onDone, QWidget* parent)
    : StoreScreen<UploadClassFileAppState>(parent)
    , m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("UploadClassFile"));
    style::applySharedStyle(this);

    QVBoxLayout* column = dialog::formColumn(this);
    const dialog::FormTitle title =
        dialog::addFormTitle(column, QStringLiteral("Upload File"), this);
    m_title = title.title;
    m_close = title.close;

    QScrollArea* area = dialog::scrollingBox(QSize(500, 200), this);
    auto* holder = new QWidget(area);
    // Neither callback touches the list directly: picking and removing go through the store, and
    // the names shown change when render runs.
    m_picked = new PickedFile(
        [this] { dispatch(uc::pickFilesforliveclass(this)); },
        [this](const QString& name) { dispatch(uc::RemoveLiveClassFile{name}); }, {}, holder);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(m_picked);
    holderLayout->addStretch(1);
    area->setWidget(holder);
    column->addWidget(area);

    m_button = dialog::addFormButton(column, QStringLiteral("Upload"), this);
    column->addStretch(1);
    // The button ignores presses while its upload runs.
    connect(m_button, &QPushButton::clicked, this,
            [this] { dispatch(uc::handleUploadFileClass(this, m_onDone)); });
}

void UploadClassFile::attach(const std::shared_ptr<UploadClassFileStore>& store)
{
    // Selects the whole state. The written return type makes the lambda give a reference; without
    // it the state would be copied.
    connectStore(
        store, this, [](const UploadClassFileAppState& s) -> const auto& { return s; },
        [this](const UploadClassFileAppState& s) { render(s); });
}

void UploadClassFile::dispatch(const Action& action)
{
    baseDispatch<UploadClassFileAppState>(this, action);
}

// Sets every widget value from the state on each call, so it can run repeatedly and in any state.
// It needs m_picked and m_button, which the constructor has made by then.
void UploadClassFile::render(const UploadClassFileAppState& s)
{
    m_picked->setPickedFileNames(s.pickedFilesName);
    m_button->setLoading(s.isLoading);
    // The share is blank outside an upload: a progress of 40 shows while isLoading is true, and an
    // empty text replaces it once loading ends, even if the state still holds 40.
    m_button->setShare(s.isLoading ? shareText(s.uploadProgress, 100) : QString());
}

} // namespace ulvo

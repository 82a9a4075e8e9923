/*
 * Lets a file be shared into a running class from a "+" button and a small floating panel. The
 * button opens one panel at a time; the panel looks for the root store when it is shown, mirrors
 * the slice's file name in its field and turns clicks into thunks, one to pick and one to upload.
 * The panel has no copy of the pick and reads it from the store at the moment of the click. It
 * holds the store weakly, so each use has to lock it first.
 */
#include "widget/popups/uploadLiveclassFile/upload_liveclass_file.h"

#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/ui/class_dialog.h"
#include "widget/popups/uploadLiveclassFile/ui/upload_liveclass_file_thunks.h"
#include "widget/style/ulvo_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace ulvo {

UploadFilePanel::UploadFilePanel(QString roomId, QWidget* parent)
    : QFrame(parent)
    , m_roomId(std::move(roomId))
{
    setObjectName(QStringLiteral("UploadFilePanel"));
    dialog::makeSurface(this, 4);
    auto* outer = new QVBoxLayout(this);
    // The menu's own margin around its one entry.
    outer->setContentsMargins(16, 8, 16, 8);
    // Pins the panel to the size its layout asks for, so whoever places it cannot stretch it. The
    // column of 250 and the margins of 16 on each side make it 282 wide, before any frame.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* column = new QWidget(this);
    column->setFixedWidth(kWidth);
    column->setMinimumHeight(48);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    outer->addWidget(column);

    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(new ULVOHeading(QStringLiteral("Upload File"), column), 1);
    m_close = dialog::closeIcon(column);
    m_close->setIconSize(QSize(20, 20));
    head->addWidget(m_close);
    layout->addLayout(head);
    layout->addSpacing(15);

    // Shows the pick; a tap anywhere on it opens the file dialog. It takes no typing or focus.
    m_field = new QLineEdit(column);
    m_field->setObjectName(QStringLiteral("UploadFileField"));
    m_field->setReadOnly(true);
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setContextMenuPolicy(Qt::NoContextMenu);
    m_field->setCursor(Qt::PointingHandCursor);
    m_field->setPlaceholderText(QStringLiteral("Files to upload"));
    m_field->setStyleSheet(
        QStringLiteral("#UploadFileField { border: 1px solid %1; "
                       "border-radius: 4px; padding: 10px 12px; color: %2; "
                       "background: white; }")
            .arg(style::cssColor(style::kOutlineGrey), style::cssColor(style::kDarkGrey)));
    QPalette pal = m_field->palette();
    pal.setColor(QPalette::PlaceholderText, style::kOutlineGrey);
    m_field->setPalette(pal);
    // QLineEdit has no clicked signal, so the panel watches the field's events itself and picks
    // out the click in eventFilter().
    m_field->installEventFilter(this);
    layout->addWidget(m_field);
    layout->addSpacing(15);

    m_upload = new QPushButton(QStringLiteral("Upload"), column);
    m_upload->setFixedHeight(39);
    m_upload->setCursor(Qt::PointingHandCursor);
    m_upload->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 8px; font-size: 14px; }"
                       "QPushButton:pressed { background: #327aa3; }")
            .arg(style::cssColor(style::kAccentBlue)));
    layout->addWidget(m_upload);

    connect(m_close, &QToolButton::clicked, this, [this] { closePanel(); });
    connect(m_upload, &QPushButton::clicked, this, [this] {
        // Null before attach() has run and after the store has gone; the click then does nothing.
        auto store = m_store.lock();
        if (!store)
            return;
        // The files are passed by value, so emptying the slice at the end of the upload does not
        // touch the list the thunk works from.
        store->dispatch(liveclassupload::uploadFilesToServer(
            this, store->state().uploadLiveclassFileAppState.pickedFiles, m_roomId));
    });
}

// The store is looked up here and not in the constructor, because the panel is created without a
// parent and has no place in a window yet. The flag is set only when a store was found: a show
// without one tries again next time, and a later show does not connect twice.
void UploadFilePanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_attached)
        return;
    if (auto store = findStore<AppState>(this)) {
        m_attached = true;
        attach(store);
    }
}

void UploadFilePanel::attach(const std::shared_ptr<AppStore>& store)
{
    m_store = store;
    // The selector spells out a reference as its return type; a plain lambda would return the
    // slice by value and copy the file list at each call.
    connectStore(
        store, this, [](const AppState& s) -> const auto& { return s.uploadLiveclassFileAppState; },
        [this](const UploadLiveclassFileAppState& state) { render(state); });
}

void UploadFilePanel::render(const UploadLiveclassFileAppState& state)
{
    if (m_field->text() != state.pickedFilesName)
        m_field->setText(state.pickedFilesName);
    // setText() leaves the cursor at the end, which scrolls a long name to its tail. Position 0
    // brings the start of the name into view.
    m_field->setCursorPosition(0);
}

// Opens the file dialog on a left release inside the field, so a press that is dragged off it does
// nothing: the field is 250 wide, and a release at x = 260 is passed on. A release that counts is
// swallowed and does not reach the field; other events go to the base class.
bool UploadFilePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_field->rect().contains(mouse->position().toPoint())) {
            if (auto store = m_store.lock())
                store->dispatch(liveclassupload::pickFilesforliveclass());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Takes away the route that holds the panel, the same way the upload thunk closes it after
// sending. Without a navigator around the panel nothing happens.
void UploadFilePanel::closePanel()
{
    if (Navigator* nav = Navigator::of(this))
        nav->removeRouteOf(this);
}

UploadFilePopup::UploadFilePopup(QString roomId, QWidget* parent)
    : QWidget(parent)
    , m_roomId(std::move(roomId))
{
    setObjectName(QStringLiteral("UploadFilePopup"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_add = new QToolButton(this);
    m_add->setIcon(QIcon(QStringLiteral(":/icons/add.svg")));
    m_add->setIconSize(QSize(24, 24));
    m_add->setAccessibleName(QStringLiteral("Upload File"));
    m_add->setToolTip(QStringLiteral("Upload File"));
    m_add->setCursor(Qt::PointingHandCursor);
    m_add->setAutoRaise(true);
    m_add->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    layout->addWidget(m_add);
    connect(m_add, &QToolButton::clicked, this, [this] { openPanel(); });
}

void UploadFilePopup::openPanel()
{
    // The guarded pointer turns null by itself when the panel is destroyed, so no close handler
    // has to reset it. Until then a second click is ignored.
    if (m_panel)
        return;
    auto* panel = new UploadFilePanel(m_roomId);
    m_panel = panel;
    // An overlay route rather than a menu window: a popup window would close as soon as the
    // file dialog takes the focus.
    showClassDialog(
        this, panel,
        DialogOptions{.placement = DialogPlacement::UnderAnchor, .anchor = m_add, .dimmed = false});
}

} // namespace ulvo

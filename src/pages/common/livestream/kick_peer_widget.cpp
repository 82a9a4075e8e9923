/*
 * Removes a participant in three steps: the dots open a menu, its entry opens a confirmation, and
 * "Yes" there calls kickOutFromClass with the row's socket id and id. The menu is built on first
 * opening and then reused. On a teacher's row the menu looks the same but grey, and onEntryTapped
 * stops the tap. kickStudent makes the same call at once, with no confirmation and no look at the
 * role, so its caller has to settle both first.
 */
#include "pages/common/livestream/kick_peer_widget.h"

#include "socket/mainsocket.h"
#include "widget/popups/ui/class_dialog.h"
#include "widget/style/tinted_icon.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>

#include <utility>

namespace ulvo {

namespace {

// The menu's entry: a widget, not a menu item, so that a teacher's row can stay inert.
class KickEntry : public QWidget {
public:
    KickEntry(std::function<void()> onTap, QWidget* parent)
        : QWidget(parent)
        , m_onTap(std::move(onTap))
    {
    }

protected:
    // Accepting the press keeps it from passing on to the menu behind, and makes this widget the
    // one that gets the release.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // A tap counts only when the left button is let go inside the entry, so dragging out
        // before the release cancels it. The function is called without a check and must not be
        // empty.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

KickPeerWidget::KickPeerWidget(QString id, QString socketId, bool isTeacher, QWidget* parent)
    : QWidget(parent)
    , m_id(std::move(id))
    , m_socketId(std::move(socketId))
    , m_isTeacher(isTeacher)
    , m_button(new QToolButton(this))
{
    setObjectName(QStringLiteral("KickPeerWidget"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button->setIcon(QIcon(QStringLiteral(":/icons/more_vert.svg")));
    m_button->setIconSize(QSize(24, 24));
    m_button->setAccessibleName(QStringLiteral("More"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"));
    layout->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &KickPeerWidget::openMenu);
}

void KickPeerWidget::kickStudent()
{
    kickOutFromClass(m_socketId, m_id);
}

void KickPeerWidget::openMenu()
{
    // Building once is enough, because the ids and the role are set in the constructor and do not
    // change afterwards.
    if (!m_menu) {
        m_menu = new QMenu(this);
        // A white menu over the white list: its outline sets it apart.
        m_menu->setStyleSheet(QStringLiteral("QMenu { background: white; border: 1px solid %1; }")
                                  .arg(style::cssColor(style::kOutlineGrey)));
        m_entry = new KickEntry([this] { onEntryTapped(); }, m_menu);
        m_entry->setObjectName(QStringLiteral("KickFromClassEntry"));
        m_entry->setCursor(m_isTeacher ? Qt::ArrowCursor : Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(m_entry);
        line->setContentsMargins(12, 8, 16, 8);
        line->setSpacing(8);
        const QColor ink = m_isTeacher ? style::kOutlineGrey : QColor(Qt::black);
        auto* icon = new QLabel(m_entry);
        // The pixel ratio is read when the menu is first built, and the icon is not redrawn on
        // later openings.
        icon->setPixmap(style::tintedPixmap(QStringLiteral(":/icons/remove_circle_outline.svg"),
                                            ink, 20, devicePixelRatioF()));
        line->addWidget(icon);
        m_entryText = new QLabel(QStringLiteral("Kick from class"), m_entry);
        m_entryText->setStyleSheet(
            QStringLiteral("color: %1; font-size: 14px;").arg(style::cssColor(ink)));
        line->addWidget(m_entryText);
        auto* action = new QWidgetAction(m_menu);
        // The action takes ownership of the entry, and the menu shows the widget in place of an
        // ordinary item.
        action->setDefaultWidget(m_entry);
        // The entry's name for assistive technology, which triggers the action to choose it.
        action->setText(QStringLiteral("Kick from class"));
        // A second way to the same handler. KickEntry accepts its mouse events, so a tap runs its
        // own function and does not trigger the action.
        connect(action, &QAction::triggered, this, [this] { onEntryTapped(); });
        m_menu->addAction(action);
    }
    // The point (0, height) is the button's bottom left corner, turned into the screen coordinates
    // that popup expects. Unlike exec, popup returns at once.
    m_menu->popup(m_button->mapToGlobal(QPoint(0, m_button->height())));
}

void KickPeerWidget::onEntryTapped()
{
    // A teacher cannot be removed: the menu stays until dismissed.
    if (m_isTeacher)
        return;
    // Closed by hand, because a tap kept by the entry does not dismiss the menu as choosing an
    // ordinary item would.
    m_menu->close();
    // The dialog may outlive this row (the list is rebuilt when someone joins or leaves).
    KickPeerPopup::open(this,
                        [socketId = m_socketId, id = m_id] { kickOutFromClass(socketId, id); });
}

KickPeerPopup::KickPeerPopup(std::function<void()> action, QWidget* parent)
    : ConfirmDialog(
          ConfirmRequest{.title = QStringLiteral("Kick Student"),
                         .text = QStringLiteral(
                             "Are you sure you want to kick this student out of the class?"),
                         .spinOnYes = false},
          [action = std::move(action)](ConfirmDialog& dialog) {
              // The action runs first and the dialog closes as soon as it returns, without waiting
              // to learn whether the student was removed. That is why no spinner is asked for
              // above.
              if (action)
                  action();
              dialog.closeDialog();
          },
          parent)
{
    setObjectName(QStringLiteral("KickPeerPopup"));
}

int KickPeerPopup::open(QWidget* context, std::function<void()> action)
{
    // Each call makes a new popup, since the action is moved into it and belongs to that one
    // question.
    return showClassDialog(context, new KickPeerPopup(std::move(action)),
                           DialogOptions{.dismissible = true});
}

} // namespace ulvo

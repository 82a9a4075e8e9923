/*
 * Makes the shared pieces of the dialogs: the white surface, title, close icon, buttons and
 * content boxes. Each function returns a new widget or a style string, or changes the widget it is
 * given, and keeps no state. The new widgets belong to the parent passed in, and the caller places
 * them in its layouts.
 */
#include "widget/popups/dialog_parts.h"

#include "utils/ui/extensions.h"
#include "utils/ui/toaster.h"
#include "widget/style/shared_icon.h"
#include "widget/style/ulvo_style.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace ulvo::dialog {

namespace {

// Gives a plain widget and a scroll area the same sizing. With a hint of 400 by 50 it is 400 by 50
// where there is room, and 300 by 50 in a layout that has only 300 pixels to give.
template <typename Base> class SizedBox : public Base {
public:
    SizedBox(QSize hint, QWidget* parent)
        : Base(parent)
        , m_hint(hint)
    {
        // `this->` is needed because Base is a template parameter, so its members are not found by
        // their bare names.
        this->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        this->setFixedHeight(hint.height());
        this->setMaximumWidth(hint.width());
    }
    QSize sizeHint() const override { return m_hint; }
    // The width of 0 lets a layout squeeze the box; otherwise the minimum width of the content
    // would hold it open.
    QSize minimumSizeHint() const override { return {0, m_hint.height()}; }

private:
    QSize m_hint;
};

} // namespace

void makeSurface(QWidget* dialog, int radius)
{
    // Matched by a property, not the object name: a subclass may rename the dialog (the tests
    // and the route list know the start-up dialogs by their own names).
    dialog->setProperty("ulvoDialogSurface", true);
    // A subclass of QWidget does not paint a style sheet background without this attribute.
    dialog->setAttribute(Qt::WA_StyledBackground, true);
    // Added to the dialog's own sheet (the shared one, say), which would otherwise drop it.
    dialog->setStyleSheet(
        dialog->styleSheet() +
        QStringLiteral("*[ulvoDialogSurface=\"true\"] { background: white; border-radius: %1px; }")
            .arg(radius));
}

QLabel* title(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 500; color: %1;")
                             .arg(style::cssColor(style::kDarkGrey)));
    return label;
}

QToolButton* closeIcon(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(style::sharedIcon(QStringLiteral(":/icons/close.svg")));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // The button has no text, so this name is what a screen reader can announce.
    button->setAccessibleName(QStringLiteral("Close"));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setProperty(kKeepClearOfToasts, true);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return button;
}

// The disabled colours equal the normal ones, so a disabled button does not turn grey.
QString actionButtonStyle()
{
    return QStringLiteral("QPushButton { background: #3C8DBC; color: white; border: none;"
                          " border-radius: 5px; font-size: 15px; padding: 8px 12px; }"
                          "QPushButton:pressed { background: #327aa3; }"
                          "QPushButton:disabled { background: #3C8DBC; color: white; }");
}

// Whole-number arithmetic on the window's width: 1000 pixels give 200 at 20% and 500 at 50%, while
// 150 pixels give 30 or 75, both raised to 100. Without a context the width counts as 0 and the
// result is 100.
int formButtonWidth(const QWidget* context)
{
    const QWidget* win = context ? context->window() : nullptr;
    const int width = win ? win->width() : 0;
    return std::max(100, width * (isWebOrLandScape(context) ? 20 : 50) / 100);
}

QPushButton* actionButton(const QString& label, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedWidth(100);
    button->setMinimumHeight(44);
    button->setStyleSheet(actionButtonStyle());
    return button;
}

QWidget* sizedBox(QSize hint, QWidget* parent)
{
    return new SizedBox<QWidget>(hint, parent);
}

QScrollArea* scrollingBox(QSize hint, QWidget* parent)
{
    auto* box = new SizedBox<QScrollArea>(hint, parent);
    // The content follows the width of the viewport. As the horizontal bar is off, content that
    // cannot get that narrow is cut off at the side.
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

} // namespace ulvo::dialog

/*
 * Lays out a title, a text box and an "Ok" button, and shows the result as a route that cannot be
 * dismissed from outside. The constructor leaves a stretch at the end of the body, and
 * addParagraph relies on it to place new texts. Pressing "Ok" only emits okPressed; nothing here
 * closes the dialog, so the subclass or its owner has to.
 */
#include "widget/popups/undismissable_dialog.h"

#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

// The texts' box: of the given size where they fit, taller where they wrap to more lines (a
// narrow window), never wider.
class TextBox : public QWidget {
public:
    TextBox(QSize hint, QWidget* parent)
        : QWidget(parent)
        , m_hint(hint)
    {
        // The height-for-width flag makes the parent layout ask for a height that suits the actual
        // width, which wrapped text needs.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        // Layouts ask a box's own layout for its height at a width: the floor is set here.
        setMinimumHeight(hint.height());
        setMaximumWidth(hint.width());
    }
    QSize sizeHint() const override { return {m_hint.width(), heightForWidth(m_hint.width())}; }
    // A minimum width of 0 lets the box shrink with a narrow window, while its height keeps the
    // floor.
    QSize minimumSizeHint() const override { return {0, m_hint.height()}; }
    bool hasHeightForWidth() const override { return true; }
    // The larger of the floor and the wrapped height: with a hint of 500 by 50, texts needing 80
    // at a width of 300 give 80, and texts needing 20 give 50. Without a layout the floor alone
    // counts.
    int heightForWidth(int width) const override
    {
        const int wrapped = layout() ? layout()->totalHeightForWidth(width) : 0;
        return std::max(m_hint.height(), wrapped);
    }

private:
    QSize m_hint;
};

} // namespace

UndismissableDialog::UndismissableDialog(const QString& title, QSize bodySize, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UndismissableDialog"));
    dialog::makeSurface(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 26, 28, 26);
    column->setSpacing(16);
    m_title = dialog::title(title, this);
    column->addWidget(m_title);

    QWidget* box = new TextBox(bodySize, this);
    box->setObjectName(QStringLiteral("body"));
    m_body = new QVBoxLayout(box);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(8);
    m_body->addStretch(1); // the texts stand at the top of the box
    column->addWidget(box);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    m_ok = dialog::actionButton(QStringLiteral("Ok"), this);
    actions->addWidget(m_ok);
    column->addLayout(actions);
    // Focus given to the dialog lands on "Ok", so the keyboard can press it.
    setFocusProxy(m_ok);

    connect(m_ok, &QPushButton::clicked, this, &UndismissableDialog::okPressed);
}

Navigator::RouteId showUndismissable(const QWidget* context, UndismissableDialog* dialog)
{
    Navigator* nav = Navigator::of(context);
    if (!nav) {
        // The dialog is owned from the call on, so it is freed when there is no navigator to take
        // it.
        delete dialog;
        return 0;
    }
    DialogOptions options;
    options.dismissible = false;
    return nav->showDialog(dialog, options);
}

QString UndismissableDialog::title() const
{
    return m_title->text();
}

QLabel* UndismissableDialog::addParagraph(const QString& text, const QColor& colour, bool medium)
{
    auto* label = new QLabel(text, m_body->parentWidget());
    // Keeps QLabel from detecting rich text, so markup characters in a text show as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: %1; color: %2;")
                             .arg(medium ? 500 : 400)
                             .arg(style::cssColor(colour)));
    // Inserts before the closing stretch, which must stay last: the first paragraph finds a count
    // of 1 and goes to index 0, the second a count of 2 and goes to index 1, so texts keep the
    // order of the calls.
    m_body->insertWidget(m_body->count() - 1, label);
    return label;
}

} // namespace ulvo

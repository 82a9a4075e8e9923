/*
 * Builds the dialog in which a student types a suggestion and submits it. Typed text goes to the
 * dialog's store as an action, "Submit" dispatches the sending thunk, and the loading flag returns
 * through attach to the button. The content sits in a scroll area, so the class also works out its
 * own size and reports changes of the body's layout, which the scroll area would otherwise keep to
 * itself.
 */
#include "widget/popups/studentSuggestion/student_suggestion.h"

#include "widget/button/progress_button.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/dialog_route.h"
#include "widget/popups/studentSuggestion/ui/student_suggestion_thunks.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// The width of the field itself. The sums below add the content's side margins, 16 + 16 = 32, and
// the body's, 24 + 24 = 48.
constexpr int kContentWidth = 500;

} // namespace

StudentSuggestion::StudentSuggestion()
{
    setObjectName(QStringLiteral("StudentSuggestion"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // A short window scrolls the whole dialog.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_scroll);

    // It has no parent yet: setWidget below hands it to the scroll area, which then owns it.
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("SuggestionBody"));
    // The selector names this one widget, so the transparent background is not inherited by the
    // field and the button inside.
    m_body->setStyleSheet(QStringLiteral("#SuggestionBody { background: transparent; }"));
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(24, 20, 24, 8);
    column->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    m_title = new QLabel(QStringLiteral("Suggestion"), m_body);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 500;"));
    m_close = dialog::closeIcon(m_body);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    titleRow->addWidget(m_close);
    column->addLayout(titleRow);

    auto* content = new QWidget(m_body);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(16, 16, 16, 16);
    contentColumn->setSpacing(0);
    // The cap is 532, which leaves the field at most 500 once the margins are taken off.
    content->setMaximumWidth(kContentWidth + 32);
    m_field = new TextFieldWithoutSuffix(
        QString(),
        [this](const QString& text) {
            baseDispatch<StudentSuggestionAppState>(this, studentsuggestion::UpdateFeedback{text});
        },
        QStringLiteral("Suggestion"), QString(), content);
    contentColumn->addWidget(m_field);
    contentColumn->addSpacing(16);
    m_submit = new ProgressButton(QStringLiteral("Submit"), content, 5);
    m_submit->setMinimumSize(251, 50);
    // The disabled colours repeat the normal ones, so the button does not turn grey when it is
    // disabled.
    m_submit->setStyleSheet(QStringLiteral(
        "QPushButton { background: #3C8DBC; color: white; border: none; border-radius: 5px;"
        " font-size: 16px; font-weight: 500; padding: 8px 16px; }"
        "QPushButton:pressed { background: #327aa3; }"
        "QPushButton:disabled { background: #3C8DBC; color: white; }"));
    contentColumn->addWidget(m_submit, 0, Qt::AlignHCenter);
    column->addWidget(content);
    m_scroll->setWidget(m_body);
    // The dialog opens with the focus in its field: the close icon comes last.
    QWidget::setTabOrder(m_submit, m_close);
    // The scroll area keeps the body's new size wishes to itself: pass them on, so that the
    // dialog grows with the field.
    m_body->installEventFilter(this);

    connect(m_close, &QToolButton::clicked, this, [this] { dialogRouteOf(this).close(); });
    connect(m_submit, &QPushButton::clicked, this,
            [this] { baseDispatch<StudentSuggestionAppState>(this, studentSuggestionapi(this)); });
}

QSize StudentSuggestion::sizeHint() const
{
    // As big as the content asks; the navigator bounds it to the window, and the rest scrolls.
    QSize body = m_body->sizeHint();
    // The width is at least 500 + 32 + 48 = 580; a body that asks for more keeps its own width.
    body.setWidth(std::max(body.width(), kContentWidth + 32 + 48));
    return body;
}

// A LayoutRequest reaches the body when something inside it wants another size. updateGeometry
// then makes the parent layout read sizeHint again. The event is passed on to the base class, not
// swallowed, because the body still has to lay itself out.
bool StudentSuggestion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return StoreScreen<StudentSuggestionAppState>::eventFilter(watched, event);
}

// The constructor is private, so callers get the dialog only together with its provider and a
// fresh, empty state.
QWidget* StudentSuggestion::getScreen()
{
    auto* provider = getBaseScreen<StudentSuggestionAppState>(
        studentSuggestionStateReducer, StudentSuggestionAppState{}, new StudentSuggestion);
    // The provider is what the navigator places: it carries the white, rounded surface.
    dialog::makeSurface(provider, 6);
    return provider;
}

// Only the loading flag is selected. Typing changes the state as well, but needs no redraw here
// because the field already holds its text.
void StudentSuggestion::attach(const std::shared_ptr<Store<StudentSuggestionAppState>>& store)
{
    connectStore(
        store, this, [](const StudentSuggestionAppState& s) -> const auto& { return s.isLoading; },
        [this](bool loading) { m_submit->setLoading(loading); });
}

} // namespace ulvo

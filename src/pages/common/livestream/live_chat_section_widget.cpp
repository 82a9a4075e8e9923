/*
 * Builds the left column of the class screen: the class details above a panel that swaps between
 * four tabs. A press on a tab button goes to _onIconButtonPressed, which stores the index in
 * m_selected and calls showTab; that replaces the content widget and has styleButtons recolour the
 * bar. One index ties the parts together: a tab's place in the constructor's table, its slot in
 * m_buttons and m_icons, and its case in showTab have to agree.
 */
#include "pages/common/livestream/live_chat_section_widget.h"

#include "pages/common/livestream/live_chat.h"
#include "pages/common/livestream/live_class_detail.h"
#include "pages/common/livestream/live_poll_result.h"
#include "pages/common/livestream/live_question.h"
#include "pages/common/livestream/middle_widget.h"
#include "widget/style/tinted_icon.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

constexpr int kTabIconSize = 20;
constexpr int kTabCircle = 36;
constexpr int kTabGap = 4;

} // namespace

LiveLeftPart::LiveLeftPart(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("LiveLeftPart"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("LiveTabBar"));
    bar->setFixedHeight(50);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Four circles and the least gaps between them fit the column at its narrowest (420
    // pixels of window, where the row of regions has no more to give): the stretches spread
    // them wider where there is room.
    row->setSpacing(kTabGap);
    // Both poll tabs share this icon, so the tooltip and the accessible name tell them apart.
    const QString poll = QStringLiteral(":/icons/poll.svg");
    const std::array<std::pair<QString, QString>, 4> tabs = {{
        {poll, QStringLiteral("Polls")},
        {poll, QStringLiteral("Poll Results")},
        {QStringLiteral(":/icons/menu_rounded.svg"), QStringLiteral("Ask a question")},
        {QStringLiteral(":/icons/send.svg"), QStringLiteral("Chats")},
    }};
    // Spread over the bar's width.
    row->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        const auto& [icon, tip] = tabs[static_cast<std::size_t>(i)];
        row->addWidget(_buildIconButton(i, icon, tip));
        row->addStretch(1);
    }
    m_layout->addWidget(bar);
    // Has to come after the loop, because styleButtons dereferences all four button slots.
    showTab();
}

QToolButton* LiveLeftPart::_buildIconButton(int index, const QString& icon, const QString& tooltip)
{
    auto* button = new QToolButton(this);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setFixedSize(kTabCircle, kTabCircle);
    button->setIconSize(QSize(kTabIconSize, kTabIconSize));
    button->setCursor(Qt::PointingHandCursor);
    // A click on a tab does not take the keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    m_buttons[static_cast<std::size_t>(index)] = button;
    m_icons[static_cast<std::size_t>(index)] = icon;
    connect(button, &QToolButton::clicked, this, [this, index] { _onIconButtonPressed(index); });
    return button;
}

void LiveLeftPart::_onIconButtonPressed(int index)
{
    // An index out of range would fall to the default case of showTab and open the chat with no
    // button marked as selected.
    if (index == m_selected || index < 0 || index >= 4)
        return;
    m_selected = index;
    showTab();
}

void LiveLeftPart::showTab()
{
    // Deleted at once, not later, so the old panel has left the layout before the new one goes in.
    // The press comes from a button in the bar, outside the content, so the sender survives. On
    // the first call the pointer is null and the delete does nothing.
    delete m_content;
    QWidget* next = nullptr;
    switch (m_selected) {
    case kPolls:
        next = new MiddleWidget(this);
        break;
    case kPollResults:
        next = new LivePollResult(this);
        break;
    case kAskQuestion:
        next = new LiveQuestion(this);
        break;
    default:
        next = new LiveChat(this);
        break;
    }
    m_content = next;
    // The bar is already in the layout, so index 0 puts the content above it. The stretch gives
    // the content the height that the 50-pixel bar leaves.
    m_layout->insertWidget(0, next, 1);
    styleButtons();
}

void LiveLeftPart::styleButtons()
{
    const QColor blue = style::kAccentBlue;
    // The selected tab's circle: the same blue at 20 %.
    const QString circle =
        QStringLiteral("rgba(%1, %2, %3, 0.2)").arg(blue.red()).arg(blue.green()).arg(blue.blue());
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        QToolButton* button = m_buttons[i];
        const bool selected = static_cast<int>(i) == m_selected;
        button->setProperty("selected", selected);
        // The icon is tinted afresh on each switch, at the pixel ratio the widget has at that
        // moment.
        button->setIcon(QIcon(style::tintedPixmap(m_icons[i], selected ? blue : QColor(Qt::black),
                                                  kTabIconSize, devicePixelRatioF())));
        // Half of the 36-pixel side, 18, as the radius turns the square button into a circle.
        button->setStyleSheet(
            QStringLiteral("QToolButton { border: none; border-radius: %1px; background: %2; }")
                .arg(kTabCircle / 2)
                .arg(selected ? circle : QStringLiteral("transparent")));
    }
}

LiveChatSectionWidget::LiveChatSectionWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveChatSectionWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_detail = new LiveClassDetail(this);
    m_detail->setFixedHeight(200);
    column->addWidget(m_detail);
    m_leftPart = new LiveLeftPart(this);
    // The panels take what the details leave: in a column 720 high, 720 - 200 - 20 = 500 pixels,
    // of which the tab bar and its spacing use 60 and the content gets 440.
    column->addWidget(m_leftPart, 1);
}

} // namespace ulvo

/*
 * Shows an emoji picker with category tabs, a search field and a row of skin tones, and hands the
 * chosen emoji to a callback. EmojiGrid draws a list of emoji indexes and reports picks and
 * requests for tones; EmojiContainer decides which list it shows. Tabs, search text and backspace
 * all end in refresh, which rebuilds that list from the current state. A pick from the main grid
 * or the tone row ends in pick, which calls the callback, closes the picker's route and stores the
 * recent emojis.
 */
#include "widget/popups/emoji_container.h"

#include "data/emoji/emoji_table.h"
#include "navigation/navigator.h"
#include "utils/emoji_recents.h"
#include "widget/style/emoji_text.h"
#include "widget/style/ulvo_style.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

constexpr int kColumns = 10;
constexpr int kMaxEmojiPixels = 28;
// The cell size used as long as a grid has no width, and for its size hint: 10 columns ask for 360
// pixels.
constexpr int kDefaultCell = 36;

struct CategoryTab {
    const char* icon;
    const char* label;
};

// The recently used emojis, then the categories in table order.
const CategoryTab kTabs[] = {
    {"\U0001F552", "Recents"}, {"\U0001F600", "Smileys"}, {"\U0001F43B", "Animals"},
    {"\U0001F354", "Food"},    {"\u26BD", "Activities"},  {"\U0001F697", "Travel"},
    {"\U0001F4A1", "Objects"}, {"\U0001F523", "Symbols"}, {"\U0001F6A9", "Flags"},
};
// A category added without its tab stops the build. The order is not checked, yet it matters: tab
// 0 is the recents and tab n shows the category with value n - 1.
static_assert(std::size(kTabs) == kEmojiCategoryCount + 1);

// Covers the picker under the skin-tone row: a press beside the row closes it.
class ToneShield : public QWidget {
public:
    ToneShield(std::function<void()> onPress, QWidget* parent)
        : QWidget(parent)
        , m_onPress(std::move(onPress))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        m_onPress();
    }

private:
    std::function<void()> m_onPress;
};

} // namespace

// ---- EmojiGrid -----------------------------------------------------------------------------

EmojiGrid::EmojiGrid(int columns, QWidget* parent)
    : QWidget(parent)
    , m_columns(std::max(1, columns))
    , m_longPress(new QTimer(this))
{
    setObjectName(QStringLiteral("EmojiGrid"));
    setAttribute(Qt::WA_StyledBackground, true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes layouts and the scroll area ask heightForWidth, so the grid becomes as tall as its
    // rows need.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMouseTracking(false);
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    // A long press on an emoji without skin tones leaves m_pressed as it is, so the release still
    // picks that emoji.
    connect(m_longPress, &QTimer::timeout, this, [this] {
        if (m_pressed < 0 || static_cast<std::size_t>(m_pressed) >= m_emojis.size())
            return;
        const int emoji = m_emojis[static_cast<std::size_t>(m_pressed)];
        if (skinTonesOf(emoji)) {
            const int position = m_pressed;
            m_pressed = -1; // the release picks nothing
            update();
            emit tonesAsked(emoji, cellRect(position));
        }
    });
}

// m_pressed is a position in the old list, so a press in progress is dropped with it. The number
// of rows may change too, hence the new geometry.
void EmojiGrid::setEmojis(std::vector<int> emojis)
{
    m_emojis = std::move(emojis);
    m_pressed = -1;
    m_longPress->stop();
    updateGeometry();
    update();
}

// Division drops the remainder: 384 pixels in 10 columns give cells of 38 and an unused strip of 4
// at the right. The lower limit of 1 keeps positionAt and paintEvent from dividing by zero in a
// very narrow grid.
int EmojiGrid::cellSize() const
{
    return width() > 0 ? std::max(1, width() / m_columns) : kDefaultCell;
}

// Three quarters of the cell, at most 28: a cell of 36 gives 27, and a cell of 48 gives 28 instead
// of 36.
int EmojiGrid::emojiPixelSize() const
{
    return std::max(1, std::min(kMaxEmojiPixels, cellSize() * 3 / 4));
}

// Positions run row by row: with 10 columns and cells of 36, position 23 is column 3 of row 2, at
// (108, 72).
QRect EmojiGrid::cellRect(int position) const
{
    const int cell = cellSize();
    return {(position % m_columns) * cell, (position / m_columns) * cell, cell, cell};
}

// The reverse of cellRect, or -1 where there is no emoji. The check on the right edge matters:
// with cells of 38 and 10 columns, x = 382 would give column 10, which is the first cell of the
// next row.
int EmojiGrid::positionAt(const QPoint& point) const
{
    const int cell = cellSize();
    if (point.x() < 0 || point.y() < 0 || point.x() >= cell * m_columns)
        return -1;
    const int position = (point.y() / cell) * m_columns + point.x() / cell;
    return position < static_cast<int>(m_emojis.size()) ? position : -1;
}

// Uses the cell formula of cellSize, but for the width asked about. Rows round up: 23 emojis in 10
// columns make (23 + 9) / 10 = 3 rows, 114 pixels at a width of 380. An empty list gives 0.
int EmojiGrid::heightForWidth(int width) const
{
    const int cell = width > 0 ? std::max(1, width / m_columns) : kDefaultCell;
    const int rows = (static_cast<int>(m_emojis.size()) + m_columns - 1) / m_columns;
    return rows * cell;
}

QSize EmojiGrid::sizeHint() const
{
    const int w = m_columns * kDefaultCell;
    return {w, heightForWidth(w)};
}

void EmojiGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int cell = cellSize();
    const int count = static_cast<int>(m_emojis.size());
    const QRect area = event->rect();
    // Only the rows touched by the area to repaint are drawn: with cells of 38, an area from y =
    // 80 to y = 150 covers rows 2 and 3.
    const int firstRow = std::max(0, area.top() / cell);
    const int lastRow = area.bottom() / cell;
    painter.setFont(colourEmojiFont(emojiPixelSize()));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const int position = row * m_columns + column;
            if (position >= count)
                return;
            const QRect r = cellRect(position);
            const int emoji = m_emojis[static_cast<std::size_t>(position)];
            if (position == m_pressed)
                painter.fillRect(r, QColor(0, 0, 0, 20));
            painter.setPen(Qt::black);
            painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, emojiText(emoji));
            if (skinTonesOf(emoji)) {
                // A corner mark: this one offers skin tones.
                QPainterPath mark;
                mark.moveTo(r.right() - 1, r.bottom() - 5);
                mark.lineTo(r.right() - 1, r.bottom() - 1);
                mark.lineTo(r.right() - 5, r.bottom() - 1);
                mark.closeSubpath();
                painter.fillPath(mark, style::kOutlineGrey);
            }
        }
    }
}

// The right button asks for the skin tones at once. The left button only marks the cell and starts
// the long-press timer; what happens next is decided by the timer or by the release, whichever
// comes first.
void EmojiGrid::mousePressEvent(QMouseEvent* event)
{
    const int position = positionAt(event->position().toPoint());
    if (position < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const int emoji = m_emojis[static_cast<std::size_t>(position)];
    if (event->button() == Qt::RightButton) {
        if (skinTonesOf(emoji))
            emit tonesAsked(emoji, cellRect(position));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = position;
    m_longPress->start();
    update(cellRect(position));
}

void EmojiGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const int pressed = m_pressed;
    // Cleared before the signal, because the pick it leads to may close the picker and this grid
    // with it.
    m_pressed = -1;
    m_longPress->stop();
    update(cellRect(pressed));
    // Sliding off the cell before letting go cancels the pick.
    if (positionAt(event->position().toPoint()) == pressed)
        emit picked(m_emojis[static_cast<std::size_t>(pressed)]);
}

// ---- EmojiContainer ------------------------------------------------------------------------

EmojiContainer::EmojiContainer(Callback callback, QWidget* parent)
    : QWidget(parent)
    , m_callback(std::move(callback))
    , m_recents(loadRecentEmojis())
{
    setObjectName(QStringLiteral("EmojiContainer"));
    setFixedSize(400, 300);
    // The picker takes the focus itself, so its keyPressEvent can receive Escape.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        QStringLiteral("#EmojiContainer { background: white; }"
                       "QToolButton[emojiTab=\"true\"] { border: none; border-bottom: 2px solid "
                       "transparent; background: transparent; padding: 2px; }"
                       "QToolButton[emojiTab=\"true\"]:checked { border-bottom: 2px solid %1; }"
                       "QToolButton[emojiTool=\"true\"] { border: none; background: transparent; }"
                       "QLineEdit#EmojiSearch { border: none; border-bottom: 1px solid %2; "
                       "background: transparent; font-size: 14px; }")
            .arg(style::cssColor(style::kAccentBlue), style::cssColor(style::kOutlineGrey)));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Category bar.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    // The button ids count up from 0 in the order of kTabs, so one number serves as id, as index
    // into m_tabs and as m_category.
    int tab = 0;
    for (const CategoryTab& t : kTabs) {
        auto* button = new QToolButton(this);
        button->setProperty("emojiTab", true);
        button->setCheckable(true);
        button->setText(QString::fromUtf8(t.icon));
        button->setFont(colourEmojiFont(20));
        button->setToolTip(QString::fromLatin1(t.label));
        button->setAccessibleName(QString::fromLatin1(t.label));
        // Clicking a tab leaves the keyboard focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(36);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_tabGroup->addButton(button, tab++);
        m_tabs.push_back(button);
        bar->addWidget(button);
    }
    column->addLayout(bar);
    connect(m_tabGroup, &QButtonGroup::idClicked, this, [this](int id) { showCategory(id); });

    // The grid, or the text that stands for no recent emojis.
    auto* body = new QWidget(this);
    m_body = new QStackedLayout(body);
    m_scroll = new QScrollArea(body);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the width of the viewport, and with it the cell size,
    // between short and long lists.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget makes the scroll area its owner.
    m_grid = new EmojiGrid(kColumns);
    m_scroll->setWidget(m_grid);
    m_body->addWidget(m_scroll);
    m_noRecents = new QLabel(QStringLiteral("No Recents"), body);
    m_noRecents->setAlignment(Qt::AlignCenter);
    m_noRecents->setStyleSheet(
        QStringLiteral("color: %1; font-size: 16px;").arg(style::cssColor(style::kOutlineGrey)));
    m_body->addWidget(m_noRecents);
    column->addWidget(body, 1);
    connect(m_grid, &EmojiGrid::picked, this, [this](int emoji) { pick(emoji); });
    connect(m_grid, &EmojiGrid::tonesAsked, this,
            [this](int emoji, const QRect& cell) { showTones(emoji, cell); });

    // Bottom bar.
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 2, 4, 2);
    bottom->setSpacing(4);
    m_searchButton = new QToolButton(this);
    m_searchButton->setProperty("emojiTool", true);
    m_searchButton->setIcon(QIcon(QStringLiteral(":/icons/search.svg")));
    m_searchButton->setIconSize(QSize(24, 24));
    m_searchButton->setAccessibleName(QStringLiteral("Search"));
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    bottom->addWidget(m_searchButton);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("EmojiSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setMaxLength(100);
    // Whether the field is hidden also serves as the search mode. The code asks isHidden() and not
    // isVisible(), which would be false as well while the picker itself is not on screen.
    m_search->hide();
    bottom->addWidget(m_search, 1);
    bottom->addStretch(0);
    m_backspace = new QToolButton(this);
    m_backspace->setProperty("emojiTool", true);
    m_backspace->setIcon(QIcon(QStringLiteral(":/icons/backspace.svg")));
    m_backspace->setIconSize(QSize(24, 24));
    m_backspace->setAccessibleName(QStringLiteral("Backspace"));
    m_backspace->setFocusPolicy(Qt::NoFocus);
    // Holding the button down repeats its click, and each click removes one more character.
    m_backspace->setAutoRepeat(true);
    bottom->addWidget(m_backspace);
    column->addLayout(bottom);
    connect(m_searchButton, &QToolButton::clicked, this,
            [this] { setSearching(m_search->isHidden()); });
    connect(m_backspace, &QToolButton::clicked, this, [this] { backspace(); });
    connect(m_search, &QLineEdit::textChanged, this, [this] { refresh(); });

    m_tabs.front()->setChecked(true);
    // Checking a tab in code does not send idClicked, so the first list has to be filled here.
    refresh();
}

void EmojiContainer::showCategory(int tab)
{
    if (tab < 0 || static_cast<std::size_t>(tab) >= m_tabs.size())
        return;
    closeTones();
    // Set before the search is closed, as setSearching refreshes the grid and would otherwise fill
    // it from the previous category.
    m_category = tab;
    m_tabs[static_cast<std::size_t>(tab)]->setChecked(true);
    if (!m_search->isHidden())
        setSearching(false);
    refresh();
    // Otherwise the new list would open at the scroll offset of the previous one.
    m_scroll->verticalScrollBar()->setValue(0);
}

void EmojiContainer::setSearching(bool on)
{
    closeTones();
    m_search->setVisible(on);
    if (on) {
        m_search->setFocus();
    } else {
        m_search->clear();
        setFocus();
    }
    // clear() refreshes through textChanged only if there was text, so this call covers the other
    // cases.
    refresh();
}

// A search text that is not blank comes first, whatever the tab. Otherwise tab 0 shows the
// recents, leaving out those the table does not know, and the other tabs their category: tab 3
// shows category 2. A search without results shows an empty grid, not the "No Recents" text.
void EmojiContainer::refresh()
{
    std::vector<int> shown;
    const QString query = m_search->isHidden() ? QString() : m_search->text();
    if (!query.trimmed().isEmpty()) {
        shown = searchEmojis(query);
    } else if (m_category == 0) {
        for (const QString& emoji : m_recents) {
            const int i = findEmoji(emoji);
            if (i >= 0)
                shown.push_back(i);
        }
    } else {
        shown = emojisOf(static_cast<EmojiCategory>(m_category - 1));
    }
    // Worked out before the list is moved into the grid, since its content cannot be relied on
    // after that.
    const bool noRecents = shown.empty() && m_category == 0 && query.trimmed().isEmpty();
    m_grid->setEmojis(std::move(shown));
    m_body->setCurrentWidget(noRecents ? static_cast<QWidget*>(m_noRecents) : m_scroll);
}

void EmojiContainer::backspace()
{
    const QString text = m_search->text();
    if (m_search->isHidden() || text.isEmpty())
        return;
    // One character as the user sees it, an emoji or a letter with its marks.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    // For an "e" followed by a combining accent the boundary lies before the "e", so both go in
    // one step. The limit of 0 covers the -1 that stands for no boundary.
    const qsizetype cut = finder.toPreviousBoundary();
    m_search->setText(text.left(std::max<qsizetype>(0, cut)));
}

// Null while no skin-tone row is open.
EmojiGrid* EmojiContainer::toneRow() const
{
    return m_toneGrid;
}

void EmojiContainer::showTones(int emoji, const QRect& cell)
{
    const auto tones = skinTonesOf(emoji);
    if (!tones)
        return;
    // Removes a row that is still open, so there is one shield and one row at most.
    closeTones();
    m_toneShield = new ToneShield([this] { closeTones(); }, this);
    m_toneShield->setGeometry(rect());
    m_toneShield->show();
    // The shield is raised first and the row after it, so the row stays on top and can be pressed.
    m_toneShield->raise();

    auto* popup = new QFrame(this);
    popup->setObjectName(QStringLiteral("EmojiTones"));
    popup->setStyleSheet(QStringLiteral("#EmojiTones { background: white; border: 1px solid %1; "
                                        "border-radius: 4px; }")
                             .arg(style::cssColor(style::kOutlineGrey)));
    auto* layout = new QHBoxLayout(popup);
    layout->setContentsMargins(2, 2, 2, 2);
    m_toneGrid = new EmojiGrid(5, popup);
    m_toneGrid->setObjectName(QStringLiteral("EmojiToneRow"));
    m_toneGrid->setEmojis(std::vector<int>(tones->begin(), tones->end()));
    const int size = m_grid->cellSize();
    // Five columns over a width of 5 * size give the row's cells the same size as those of the
    // main grid.
    m_toneGrid->setFixedSize(5 * size, size);
    layout->addWidget(m_toneGrid);
    connect(m_toneGrid, &EmojiGrid::picked, this, [this](int toned) { pick(toned); });
    // The position below is worked out from the popup's size, which has to be settled before it is
    // shown.
    popup->adjustSize();

    // Above the emoji, or below it where there is no room above; inside the picker.
    const QPoint at = m_grid->mapTo(this, cell.topLeft());
    int x = at.x() + cell.width() / 2 - popup->width() / 2;
    int y = at.y() - popup->height();
    if (y < 0)
        y = at.y() + cell.height();
    // A popup 200 wide over a cell of 38 at the left edge would start at 19 - 100 = -81 and is
    // moved to 0. The inner max keeps the upper limit from falling below the lower one, which
    // std::clamp does not allow.
    x = std::clamp(x, 0, std::max(0, width() - popup->width()));
    y = std::clamp(y, 0, std::max(0, height() - popup->height()));
    popup->move(x, y);
    popup->show();
    popup->raise();
    m_tonePopup = popup;
}

// Runs from inside signals of the tone row and presses on the shield, so both are hidden now and
// deleted later by the event loop. Setting the pointers to null makes a second call harmless;
// m_toneGrid goes with the popup that owns it.
void EmojiContainer::closeTones()
{
    if (m_tonePopup) {
        m_tonePopup->hide();
        m_tonePopup->deleteLater();
        m_tonePopup = nullptr;
        m_toneGrid = nullptr;
    }
    if (m_toneShield) {
        m_toneShield->hide();
        m_toneShield->deleteLater();
        m_toneShield = nullptr;
    }
}

void EmojiContainer::pick(int emoji)
{
    const QString text = emojiText(emoji);
    if (m_picked || text.isEmpty())
        return;
    // One picker delivers one emoji: the flag is set before the callback, so a further pick
    // returns early.
    m_picked = true;
    closeTones();
    const QStringList next = withRecentEmoji(m_recents, text);
    // Both the callback and the removal of the route may destroy the picker, so the pointer is
    // tested after each. The new list of recents is a local copy and is stored even if the picker
    // is gone.
    QPointer<EmojiContainer> self(this);
    if (m_callback)
        m_callback(text);
    if (self) {
        if (Navigator* nav = Navigator::of(self))
            nav->removeRouteOf(self);
    }
    // Only once the callback has the emoji.
    storeRecentEmojis(next);
    if (self)
        m_recents = next;
}

void EmojiContainer::keyPressEvent(QKeyEvent* event)
{
    // The first Escape closes just the tone row; without an open row the key goes on to the base
    // class.
    if (event->key() == Qt::Key_Escape && m_tonePopup) {
        closeTones();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ulvo

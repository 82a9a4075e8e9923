/*
 * Draws the narrow window's bottom bar and moves between pages from it. The role and the selected
 * key are watched together in the root store; a change of either reaches render(), which rebuilds
 * the buttons only for another role and otherwise just moves the highlight. A press goes the other
 * way: it dispatches the key and then opens a dialog or a freshly made page. The bar keeps no
 * profile of its own, so pages get the one in the store at the moment of the press.
 */
#include "app/navbar_mobile.h"

#include "app/destinations.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "socket/mainsocket.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/studentSuggestion/student_suggestion.h"
#include "widget/style/tinted_icon.h"
#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>

namespace ulvo {

NavIconButton::NavIconButton(QString key, QString iconResource, QWidget* parent)
    : QAbstractButton(parent)
    , m_key(std::move(key))
    , m_icon(std::move(iconResource))
{
    // Reads the member, because the parameter of the constructor has been moved from by now.
    setAccessibleName(m_key);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void NavIconButton::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void NavIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor square = m_highlighted ? QColor(Qt::white) : style::kAccentBlue;
    const QColor glyph = m_highlighted ? style::kAccentBlue : QColor(Qt::white);
    // The focus ring is 2 wide and centred on the outline, so the rectangle is inset by 1 on each
    // side to keep the ring inside the widget.
    p.setPen(hasFocus() ? QPen(Qt::white, 2) : QPen(Qt::NoPen));
    p.setBrush(square);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    const int side = 24;
    // The icon is rendered for the screen's pixel ratio but placed in logical units: in a button
    // of 48 its corner lies at (48 - 24) / 2 = 12.
    const QPixmap pix = style::tintedPixmap(m_icon, glyph, side, devicePixelRatioF());
    p.drawPixmap((width() - side) / 2, (height() - side) / 2, pix);
}

NavbarMobile::NavbarMobile(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("NavbarMobile"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    m_bar = new QFrame(this);
    m_bar->setObjectName(QStringLiteral("NavbarMobileBar"));
    m_bar->setFixedHeight(70);
    m_bar->setAttribute(Qt::WA_StyledBackground, true);
    m_bar->setStyleSheet(QStringLiteral("#NavbarMobileBar { background: %1; border-radius: 20px; }")
                             .arg(style::cssColor(style::kAccentBlue)));
    auto* shadow = new QGraphicsDropShadowEffect(m_bar);
    shadow->setColor(QColor(0, 0, 0, 20));
    // The shadow spreads 10 beyond the bar and blurs over 20 more.
    shadow->setBlurRadius(30);
    shadow->setOffset(0, 0);
    m_bar->setGraphicsEffect(shadow);
    outer->addWidget(m_bar);
    m_row = new QHBoxLayout(m_bar);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    // 16 is the outer layout's top and bottom margin, 8 each, so the total of 86 leaves the bar
    // its 70.
    setFixedHeight(70 + 16);
}

void NavbarMobile::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this,
        [](const AppState& state) {
            // Both values go into one tuple, so a single subscription covers them and render()
            // gets a role and a key from the same state.
            return selectedParts(isTeacherLogin(state), state.navbarAppState.selectedButton);
        },
        [this](const std::tuple<bool, QString>& view) {
            render(std::get<0>(view), std::get<1>(view));
        });
}

void NavbarMobile::render(bool teacher, const QString& selected)
{
    // m_built covers the first call: m_teacher starts as false, so for a student the comparison
    // alone would find no change and the bar would stay empty.
    if (!m_built || teacher != m_teacher)
        rebuildEntries(teacher);
    for (NavIconButton* b : m_entries)
        b->setHighlighted(b->key() == selected);
}

void NavbarMobile::rebuildEntries(bool teacher)
{
    m_built = true;
    m_teacher = teacher;
    for (NavIconButton* b : m_entries)
        b->deleteLater();
    m_entries.clear();
    // takeAt() hands the layout item to the caller, so it is deleted here. That frees the old
    // stretches as well, which would otherwise pile up with each rebuild; the buttons are widgets
    // and are deleted separately above.
    while (QLayoutItem* item = m_row->takeAt(0))
        delete item;

    std::vector<Entry> table;
    for (const Destination& d : destinations(teacher)) {
        // Destinations without a narrow key have no place in this bar.
        if (d.narrowKey.isEmpty())
            continue;
        Entry e{d.narrowKey, d.icon, {}};
        // Other kinds leave the page function empty, which press() takes as the sign to open the
        // suggestion dialog. The card is copied in at the rebuild, while the profile is read from
        // the state passed in at the press.
        if (d.kind == DestinationKind::Page)
            e.page = [make = d.page, card = m_card](const AppState& s) {
                return make(getUserDataFromStore(s), card);
            };
        table.push_back(std::move(e));
    }
    // Evenly spaced, with the same space at both ends.
    m_row->addStretch(1);
    // One stretch stands before the first button and one after each, so three buttons share the
    // free width among four equal gaps.
    for (const Entry& e : table) {
        auto* button = new NavIconButton(e.key, e.icon, m_bar);
        // The entry is captured by value, since the table ends with this function.
        connect(button, &QAbstractButton::clicked, this, [this, e] { press(e); });
        m_row->addWidget(button);
        m_row->addStretch(1);
        m_entries.push_back(button);
    }
}

// The entry lives in the pressed button's connection. Should a dispatch lead to a rebuild,
// deleteLater() keeps that button, and with it the entry, until the press is over. Without a store
// the press does nothing.
void NavbarMobile::press(const Entry& entry)
{
    auto store = findStore<AppState>(this);
    if (!store)
        return;
    if (!entry.page) {
        // The suggestion dialog opens over the current page, which it leaves as it is (a class, a
        // playing recording), as the wide bar's does.
        store->dispatch(navbar::UpdateSelectedButton{entry.key});
        if (Navigator* nav = Navigator::of(this))
            nav->showDialog(StudentSuggestion::getScreen());
        return;
    }
    // The order matters: the room is left first, then the selection changes, and the page is made
    // last, from the state that results from both.
    leaveRoomHandler(store, LeaveReason::CallerMoves);
    store->dispatch(navbar::UpdateSelectedButton{entry.key});
    goTo(this, entry.page(store->state()));
}

NavIconButton* NavbarMobile::entry(const QString& key) const
{
    for (NavIconButton* b : m_entries)
        if (b->key() == key)
            return b;
    return nullptr;
}

} // namespace ulvo

/*
 * Plays the user on a window's widgets with synthetic mouse, key and wheel events, and reports
 * what stopped an action as a gtest failure. Widgets are found by the text they show: shownName
 * yields it, shownWidgets collects the visible matches, and clickOn, clickOnNear and choose act on
 * them. Those clicks go through reach, which scrolls the target into view, picks an unclipped
 * point and checks what lies on top there. Scrolling and clicking run the event loop, which may
 * delete widgets, so click and clickOn hold their targets in QPointer. tapAt, typeText and
 * pressKey skip these checks.
 */
#include "support/user_actions.h"

#include "support/wait.h"
#include "support/window_fixture.h"
#include "widget/style/elided_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace ulvo::test {

namespace {

// How long a click waits for its target to settle into view.
constexpr std::chrono::milliseconds kSettleCap{2000};

// Words a widget for failure messages: its class, then its object name and shown text where it has
// them, as in QPushButton "ok" showing "Save".
QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString out = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        out += QStringLiteral(" \"%1\"").arg(w->objectName());
    if (const QString name = shownName(w); !name.isEmpty())
        out += QStringLiteral(" showing \"%1\"").arg(name.left(60));
    return out;
}

std::string text(const QString& s)
{
    return s.toStdString();
}

// The widget and every visible widget under it, in tree order.
std::vector<QWidget*> visibleUnder(const QWidget* root)
{
    // findChildren leaves out the root itself. isVisible says only that nothing up to the window
    // is hidden; a widget scrolled away or covered still counts, and reach sorts that out.
    std::vector<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible())
            out.push_back(w);
    return out;
}

// Scrolls every scroll area around the widget so that it comes into view.
void scrollIntoView(QWidget* target)
{
    // Goes from the innermost scroll area outwards, so nested areas each do their part. An area
    // whose content does not hold the target is passed over, as when the target is that area's own
    // scroll bar.
    for (QWidget* p = target->parentWidget(); p; p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(target))
            continue;
        // A user scrolls only along a scroll bar that the area shows.
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        const int x = across->value();
        const int y = down->value();
        area->ensureWidgetVisible(target, 0, 0);
        // ensureWidgetVisible moves hidden bars too. Their old values go back, so a widget that
        // only such a move would reveal stays out of view and the click on it fails.
        if (!across->isVisible())
            across->setValue(x);
        if (!down->isVisible())
            down->setValue(y);
    }
    // Runs events, so the target may be gone on return; reach checks its guard right after this.
    settleEvents(2);
}

// A point of the widget (its own coordinates) that is not clipped by its parents.
std::optional<QPoint> visiblePoint(const QWidget* target)
{
    const QRegion region = target->visibleRegion();
    QPoint middle = target->rect().center();
    // A check box or radio button takes clicks on its mark and its text only: aim at the mark.
    const bool radio = qobject_cast<const QRadioButton*>(target);
    if (radio || qobject_cast<const QCheckBox*>(target)) {
        QStyleOptionButton option;
        option.initFrom(target);
        option.text = static_cast<const QAbstractButton*>(target)->text();
        middle = target->style()
                     ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                            : QStyle::SE_CheckBoxIndicator,
                                      &option, target)
                     .center();
    }
    // Falls back to the first visible piece at least 3 pixels each way. A 100x40 button with only
    // its top 10 rows showing has its middle at 49,19, which is clipped, so the click goes to
    // 49,4.
    if (region.contains(middle))
        return middle;
    for (const QRect& r : region)
        if (r.width() > 2 && r.height() > 2)
            return r.center();
    return std::nullopt;
}

} // namespace

// The kinds are tried in turn. Labels and combo boxes answer at once, even with an empty text,
// while a button or field with nothing to show falls through to its accessible name and then its
// tooltip. The widget must not be null.
QString shownName(const QWidget* widget)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(widget); b && !b->text().isEmpty())
        return b->text();
    // The text comes as it was set, so a rich text label must be looked up with its markup.
    if (auto* l = qobject_cast<const QLabel*>(widget))
        return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(widget))
        return c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
    if (auto* e = qobject_cast<const ElidedLabel*>(widget))
        return e->text();
    if (auto* f = qobject_cast<const QLineEdit*>(widget)) {
        // A password field never gives its content here and goes by its placeholder. A plain field
        // stops answering to its placeholder as soon as it holds text.
        if (!f->text().isEmpty() && f->echoMode() == QLineEdit::Normal)
            return f->text();
        if (!f->placeholderText().isEmpty())
            return f->placeholderText();
    }
    if (auto* e = qobject_cast<const QTextEdit*>(widget)) {
        if (!e->toPlainText().isEmpty())
            return e->toPlainText();
        if (!e->placeholderText().isEmpty())
            return e->placeholderText();
    }
    if (auto* e = qobject_cast<const QPlainTextEdit*>(widget)) {
        if (!e->toPlainText().isEmpty())
            return e->toPlainText();
        if (!e->placeholderText().isEmpty())
            return e->placeholderText();
    }
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return widget->toolTip();
}

// The whole text must match, case included. An empty name matches the visible widgets that have no
// text, accessible name or tooltip.
std::vector<QWidget*> shownWidgets(const QWidget* root, const QString& name)
{
    std::vector<QWidget*> out;
    for (QWidget* w : visibleUnder(root))
        if (shownName(w) == name)
            out.push_back(w);
    return out;
}

// True for a widget that is scrolled away or covered as well; reachable is the stricter question.
bool shows(const QWidget* root, const QString& name)
{
    return !shownWidgets(root, name).empty();
}

// An empty part is found in any text, so it asks only whether something under the root is visible.
bool showsTextContaining(const QWidget* root, const QString& part)
{
    for (QWidget* w : visibleUnder(root))
        if (shownName(w).contains(part))
            return true;
    return false;
}

namespace {

// Where a click on the widget lands, in its window: the widget scrolled into view and nothing
// drawn over it there.
::testing::AssertionResult reach(QWidget* target, QWidget*& hit, QPoint& inWindow)
{
    if (!target)
        return ::testing::AssertionFailure() << "nothing to click";
    if (!target->isVisible())
        return ::testing::AssertionFailure() << text(describe(target)) << " is not shown";
    if (!target->isEnabled())
        return ::testing::AssertionFailure() << text(describe(target)) << " is disabled";
    const QPointer<QWidget> guard(target);
    scrollIntoView(target);
    if (!guard)
        return ::testing::AssertionFailure() << "the widget went away as it scrolled into view";
    const auto point = visiblePoint(target);
    if (!point) {
        // Lists positions and sizes from the target outwards, each relative to its parent, then
        // the scroll positions, so the message shows which ancestor cuts the target off.
        std::string chain;
        for (const QWidget* p = target; p; p = p->parentWidget())
            chain += "\n  " + text(describe(p)) + " at " + std::to_string(p->x()) + "," +
                     std::to_string(p->y()) + " " + std::to_string(p->width()) + "x" +
                     std::to_string(p->height());
        for (const QWidget* p = target; p; p = p->parentWidget())
            if (auto* a = qobject_cast<const QScrollArea*>(p))
                chain += "\n  scroll " + std::to_string(a->verticalScrollBar()->value()) + "/" +
                         std::to_string(a->verticalScrollBar()->maximum()) + " resizable " +
                         std::to_string(a->widgetResizable());
        return ::testing::AssertionFailure()
               << text(describe(target)) << " lies outside what the window shows:" << chain;
    }
    QWidget* window = target->window();
    inWindow = target->mapTo(window, *point);
    // childAt gives null where the window has no child, and then the window itself would take the
    // click.
    hit = window->childAt(inWindow);
    if (!hit)
        hit = window;
    // A child of the target may lie at the point, such as a label inside a card, because a mouse
    // event it ignores passes up to its parent. Anything else there counts as a cover.
    if (hit != target && !target->isAncestorOf(hit))
        return ::testing::AssertionFailure()
               << text(describe(target)) << " is covered by " << text(describe(hit)) << " at "
               << inWindow.x() << "," << inWindow.y();
    return ::testing::AssertionSuccess();
}

// Controls first: "Schedule Class" names the dialog's title and its button.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

} // namespace

::testing::AssertionResult reachable(QWidget* target)
{
    // This is the full check, so it scrolls the target and runs events too; only the hit widget
    // and the point are dropped.
    QWidget* hit = nullptr;
    QPoint at;
    return reach(target, hit, at);
}

::testing::AssertionResult textFits(const QLineEdit* field, const QString& text)
{
    // QLineEdit keeps its own initStyleOption protected, so the option its style needs to work out
    // the contents is rebuilt here.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    room = room.marginsRemoved(field->textMargins());
    // The icons at its end take their own place.
    for (const QToolButton* icon : field->findChildren<QToolButton*>())
        if (icon->isVisible() && icon->geometry().left() < room.right())
            room.setRight(std::min(room.right(), icon->geometry().left() - 1));
    // A text 96 pixels wide needs 100: a field that gives 99 fails, one that gives 100 passes.
    const int needed = QFontMetrics(field->font()).horizontalAdvance(text) + 4;
    if (needed > room.width())
        return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" needs " << needed
                                             << " px, its field gives " << room.width();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult readable(QWidget* target)
{
    // Has to come first, since it scrolls the widget into view and the height below is measured
    // there.
    if (auto reached = reachable(target); !reached)
        return reached;
    // A line of text needs its font's height on screen; less is squashed or cut.
    const int line = target->fontMetrics().height();
    // Only the height is compared: with a font 17 pixels high, a label squashed to 12 fails. Text
    // cut off at the side is not noticed.
    const QRect shown = target->visibleRegion().boundingRect();
    if (shown.height() < line)
        return ::testing::AssertionFailure()
               << text(describe(target)) << " shows " << shown.height() << " of the " << line
               << " pixels its text needs";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult click(QWidget* target)
{
    QWidget* hit = nullptr;
    QPoint inWindow;
    const QPointer<QWidget> guard(target);
    // A screen that is still laying out what just arrived settles first, as a user's eye does.
    ::testing::AssertionResult reached = reach(target, hit, inWindow);
    // A hidden target fails at once. One that is disabled, covered or clipped is tried again until
    // kSettleCap runs out.
    if (!reached && guard && target->isVisible()) {
        waitUntil(
            [&] {
                // Ends the wait early, as a deleted widget cannot come back; the check after the
                // wait turns this into a failure.
                if (!guard)
                    return true;
                reached = reach(target, hit, inWindow);
                return static_cast<bool>(reached);
            },
            kSettleCap);
    }
    if (!guard)
        return ::testing::AssertionFailure() << "the widget went away";
    if (!reached)
        return reached;
    if (qEnvironmentVariableIsSet("ULVO_TEST_TRACE_CLICKS"))
        qInfo().noquote() << "click on" << describe(target) << "landing on" << describe(hit);
    // The event goes to the widget found on top, not to the target, so the point is mapped from
    // the window into that widget's coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(target->window(), inWindow));
    settleEvents(3);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult clickOn(const QWidget* root, const QString& name, int which)
{
    // What the user can reach: not under a dialog's barrier, not scrolled away for good; a
    // screen still moving into place settles first.
    // Scrolling runs the event loop, which may rebuild the screen: pointers are guarded.
    std::vector<QPointer<QWidget>> reached;
    ::testing::AssertionResult why = ::testing::AssertionFailure()
                                     << "the window shows no \"" << text(name) << "\"";
    // The root can be deleted too while events run, so each round checks this before it uses the
    // raw pointer.
    const QPointer<const QWidget> within(root);
    waitUntil(
        [&] {
            // Each round looks everything up again, because the screen may have been rebuilt since
            // the last one.
            reached.clear();
            if (!within)
                return true;
            std::vector<QPointer<QWidget>> found;
            for (QWidget* w : shownWidgets(root, name))
                found.emplace_back(w);
            // Being stable, it keeps tree order within controls and within the rest. With a title
            // and a button of the same name, 0 is the button and 1 the title, if both can be
            // reached.
            std::stable_partition(found.begin(), found.end(),
                                  [](const QPointer<QWidget>& w) { return isControl(w); });
            for (const QPointer<QWidget>& w : found) {
                if (!w)
                    continue;
                // Checking one candidate runs events that may delete it, hence the second look at
                // the pointer.
                if (auto r = reachable(w); r && w)
                    reached.push_back(w);
                else if (reached.empty())
                    why = r;
            }
            // Checking later candidates may have deleted earlier ones, which must not be counted.
            std::erase_if(reached, [](const QPointer<QWidget>& w) { return w.isNull(); });
            // The index starts at 0, so asking for 1 waits until two matches can be reached.
            return static_cast<int>(reached.size()) > which;
        },
        kSettleCap);
    if (static_cast<int>(reached.size()) <= which)
        return reached.empty() ? why
                               : ::testing::AssertionFailure()
                                     << "the window shows " << reached.size() << " \"" << text(name)
                                     << "\" to click";
    // click checks the target afresh, which matters because checking the later candidates may have
    // scrolled this one away again.
    return click(reached[static_cast<std::size_t>(which)]);
}

::testing::AssertionResult clickOnNear(const QWidget* root, const QString& name,
                                       const QString& near)
{
    const auto anchors = shownWidgets(root, near);
    if (anchors.empty())
        return ::testing::AssertionFailure() << "the window shows no \"" << text(near) << "\"";
    // Climbs from the first anchor's parent, so the smallest block that holds both texts wins:
    // "Delete" near "Algebra" is the one in Algebra's row, not another row's.
    for (QWidget* block = anchors.front()->parentWidget(); block; block = block->parentWidget()) {
        if (!shownWidgets(block, name).empty())
            return clickOn(block, name);
        // The root is still searched before the climb ends; nothing above it is.
        if (block == root)
            break;
    }
    return ::testing::AssertionFailure()
           << "no \"" << text(name) << "\" near \"" << text(near) << "\"";
}

::testing::AssertionResult choose(const QWidget* root, const QString& field, const QString& entry)
{
    // A combo box goes by its current entry, or its placeholder when none is chosen. After a
    // choice it must be looked up by the new entry.
    const auto found = shownWidgets(root, field);
    QComboBox* box = nullptr;
    for (QWidget* w : found)
        if ((box = qobject_cast<QComboBox*>(w)))
            break;
    if (!box)
        return ::testing::AssertionFailure()
               << "the window shows no choice \"" << text(field) << "\"";
    if (auto opened = click(box); !opened)
        return opened;
    QAbstractItemView* list = box->view();
    if (!waitUntil([list] { return list->isVisible(); }))
        return ::testing::AssertionFailure() << "\"" << text(field) << "\" opened no list";
    const QModelIndexList rows = box->model()->match(box->model()->index(0, box->modelColumn()),
                                                     Qt::DisplayRole, entry, 1, Qt::MatchExactly);
    if (rows.isEmpty())
        return ::testing::AssertionFailure()
               << "\"" << text(field) << "\" offers no \"" << text(entry) << "\"";
    list->scrollTo(rows.front());
    // The list ignores a release that comes too soon after it opened: a user clicks again.
    ::testing::AssertionResult last = ::testing::AssertionSuccess();
    const bool closed = waitUntil([&] {
        // Looked at before each click, so that none is sent to a list that has closed since the
        // last round.
        if (!list->isVisible())
            return true;
        QTest::mouseMove(list->viewport(), list->visualRect(rows.front()).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(rows.front()).center());
        settleEvents(2);
        return !list->isVisible();
    });
    if (!closed)
        return ::testing::AssertionFailure() << "the list of \"" << text(field) << "\" stayed open";
    // A closed list does not prove that the entry was taken, so the box's own text decides.
    if (box->currentText() != entry)
        return ::testing::AssertionFailure()
               << "\"" << text(field) << "\" shows \"" << text(box->currentText()) << "\"";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult typeText(const QString& typed)
{
    // Keys go to whatever has the focus, so the field must have been given it before, for instance
    // by a click.
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return ::testing::AssertionFailure() << "nothing has the keyboard focus";
    QTest::keyClicks(focus, typed);
    settleEvents(2);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The focus is read anew for each key, since the one before, such as Tab, may have moved it.
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return ::testing::AssertionFailure() << "nothing has the keyboard focus";
    QTest::keyClick(focus, key, modifiers);
    settleEvents(3);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult waitForShown(const QWidget* root, const QString& name,
                                        std::chrono::milliseconds cap)
{
    // Shown does not mean clickable: the widget may still be covered or scrolled away when this
    // succeeds.
    if (waitUntil([&] { return shows(root, name); }, cap))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window never showed \"" << text(name) << "\"";
}

// Clicks a bare position, in the coordinates of `within`, without scrolling or asking whether the
// widget there is enabled. Where no child lies, `within` takes the click itself.
void tapAt(QWidget* within, QPoint at)
{
    QWidget* target = within->childAt(at);
    if (!target)
        target = within;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(within, at));
    settleEvents(2);
}

bool wheelTo(QAbstractScrollArea* area, bool toEnd)
{
    QScrollBar* bar = area->verticalScrollBar();
    QWidget* viewport = area->viewport();
    // Reads the range each time, since content that loads while scrolling moves the end. With
    // nothing to scroll, minimum equals maximum and no wheel event is sent.
    const auto there = [&] { return bar->value() == (toEnd ? bar->maximum() : bar->minimum()); };
    for (int notch = 0; notch < 1000 && !there(); ++notch) {
        const QPointF at = viewport->rect().center();
        // 120 is one notch of a common mouse wheel in Qt's units, and a negative value scrolls
        // towards the end.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, toEnd ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QApplication::processEvents();
    }
    settleEvents(2);
    // Asked again after settling: the loop may have given up after 1000 notches, or the range may
    // have grown meanwhile.
    return there();
}

} // namespace ulvo::test

#pragma once

#include <QString>
#include <QWidget>

class QAbstractScrollArea;
class QLineEdit;

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace ulvo::test {

// What a user reads on a widget: a button's or label's text, else a field's hint, else the
// name given for those that show only an icon (accessible name, then tooltip).
QString shownName(const QWidget* widget);

// The visible widgets under `root` that show `name` (exactly), in the order of the widget tree.
std::vector<QWidget*> shownWidgets(const QWidget* root, const QString& name);

// Whether a visible widget under `root` shows `name`, or a text that contains `part`.
bool shows(const QWidget* root, const QString& name);
bool showsTextContaining(const QWidget* root, const QString& part);

// A click as a user makes it: the widget scrolled into view, then the left button pressed and
// released on whatever lies on top at its middle. Fails when the widget is hidden, off the
// window or covered by something else (a dialog's barrier, a toast, a sibling drawn over it).
::testing::AssertionResult click(QWidget* target);

// A tap at a point of `within` (a painted row, say): pressed and released on the innermost
// widget there, from where an ignored press goes up to its parents.
void tapAt(QWidget* within, QPoint at);

// The mouse wheel turned over a scroll area until its page stands still at its end (`toEnd`)
// or its start: one notch at a time over the middle of its viewport, each let through the event
// loop. False if it never got there.
bool wheelTo(QAbstractScrollArea* area, bool toEnd);

// Whether a click on the widget would reach it (scrolled into view, nothing drawn over it).
::testing::AssertionResult reachable(QWidget* target);

// Whether its text can be read: reachable, and at least one line of its font high on screen.
::testing::AssertionResult readable(QWidget* target);

// Whether `text` fits whole in the room a one-line field gives it (its frame, padding and the
// icons at its end left out), by the field's font.
::testing::AssertionResult textFits(const QLineEdit* field, const QString& text);

// Clicks the `which`-th widget under `root` that shows `name` and that a click can reach,
// controls before other widgets.
::testing::AssertionResult clickOn(const QWidget* root, const QString& name, int which = 0);

// Clicks the widget that shows `name` in the smallest part of the screen that also shows
// `near`: the "View Details" of the card titled "Level Alpha", say.
::testing::AssertionResult clickOnNear(const QWidget* root, const QString& name,
                                       const QString& near);

// Opens the choice that shows `field` (its hint or its chosen entry) and clicks `entry` in its
// list.
::testing::AssertionResult choose(const QWidget* root, const QString& field, const QString& entry);

// Keys into whatever has the keyboard focus.
::testing::AssertionResult typeText(const QString& text);
::testing::AssertionResult pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// Runs the event loop until a visible widget under `root` shows `name` (bounded).
::testing::AssertionResult waitForShown(const QWidget* root, const QString& name,
                                        std::chrono::milliseconds cap = std::chrono::seconds(10));

} // namespace ulvo::test

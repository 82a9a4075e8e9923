#pragma once

#include <QPointer>
#include <QWidget>

namespace ulvo {

// The width a catalogue card asks for: a fifth of its window while the window is wide, six
// tenths otherwise; until the card is placed in a window, its caller's window decides. The card
// takes its hint back when the window changes that width, but only once it has given one that a
// layout may hold: a thousand cards shown at once would otherwise post a thousand layout
// requests, each one scanning the event queue.
class CardWidthRule {
public:
    CardWidthRule(QWidget* card, QWidget* context);

    // From here on the card follows its window's width.
    void watch();

    // For a reference widget's window.
    static qreal widthFor(const QWidget* reference);
    qreal preferred() const;
    // The width for the card's sizeHint, remembered as the one a layout now holds.
    int hint() const;

private:
    QWidget* m_card;
    QPointer<QWidget> m_context;
    mutable int m_hinted = -1; // none before anyone asked
};

} // namespace ulvo

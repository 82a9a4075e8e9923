#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include <vector>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;

namespace ulvo {

class LoadGeneration;
class ListStateView;
class ULVOHeading;

// A content panel with a heading over a box of fixed height: the cards in a horizontal list
// with a scroll bar, 16 logical pixels apart, or "No items" centred when there are none. The
// course, library, chapter and lecture strips are built on it; the cards keep the box's height.
class CardStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int kCardGap = 16;

    CardStrip(const QString& title, int boxHeight, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // Puts `action` (a button) at the right of the heading; the strip takes it over.
    void setHeaderAction(QWidget* action);
    // Replaces the cards (the strip takes them over); an empty list shows "No items".
    void setCards(const std::vector<QWidget*>& cards);
    // The box shows how the cards' load goes (loading, failed) in place of the cards.
    void followLoads(const LoadGeneration& loads);

    ULVOHeading* heading() const { return m_heading; }
    QWidget* box() const { return m_box; }
    QScrollArea* list() const { return m_list; }
    QLabel* emptyText() const { return m_empty; }
    ListStateView* loadState() const { return m_state; }
    std::vector<QWidget*> cards() const;

private:
    ULVOHeading* m_heading;
    QWidget* m_box;
    QScrollArea* m_list;
    QWidget* m_row;
    QHBoxLayout* m_cards;
    QLabel* m_empty;
    ListStateView* m_state;
    QStackedLayout* m_stack;
};

} // namespace ulvo

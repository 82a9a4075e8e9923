#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace ulvo {

// What both home screens share: 20 px around the arrangement while the window is wide (none
// otherwise), one vertical scroll for all of it, and panels made when an arrangement is chosen
// and again only when it switches, not on other resizes.
class HomeLayoutPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideMargin = 20;

    bool isWideArrangement() const { return m_wide; }
    // The panels of the arrangement shown (null until the page is first shown).
    QWidget* arrangement() const { return m_arrangement; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    explicit HomeLayoutPage(QWidget* parent = nullptr);

    // Chooses by the page's width inside its margins: the page's own width, never the scroll
    // view's, which a scroll bar narrows, so that the choice cannot flip back and forth.
    virtual bool wantsWideArrangement(int innerWidth) const = 0;
    virtual QWidget* buildArrangement(bool wide) = 0;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QScrollArea* m_scroll;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_arrangement;
    bool m_wide = false;
};

// A column of panels across its width, `spacing` apart.
QWidget* panelColumn(const QList<QWidget*>& panels, int spacing);
// A row aligned at the top: two parts sharing the width after the gap by their flex factors.
QWidget* sharesRow(QWidget* left, int leftFlex, int gap, QWidget* right, int rightFlex);

} // namespace ulvo

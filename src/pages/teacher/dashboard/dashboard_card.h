#pragma once

#include <QFrame>
#include <QString>

#include <vector>

class QPushButton;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QBoxLayout;

namespace ulvo {

class ListStateView;
class LoadGeneration;

// The panel of the teacher's dashboard: a heading with one button, and below it a box of
// fixed height holding a scrolling list of row cards, or "No item" while there are none.
class DashboardCard : public QFrame {
    Q_OBJECT
public:
    struct Look {
        QString heading;
        QString buttonText;
        const char* buttonRole = "textButton"; // a role of the shared style sheet
        Qt::Orientation orientation = Qt::Horizontal;
        int listHeight = 200;
        int rowGap = 16;
    };

    explicit DashboardCard(Look look, QWidget* parent = nullptr);

    QPushButton* headerButton() const { return m_button; }
    QScrollArea* list() const { return m_scroll; }
    // "No item" once a load answered with no rows; the rows once one answered with some.
    bool showsNoItem() const;
    bool showsRows() const;
    ListStateView* loadState() const { return m_loadState; }
    template <typename Card> std::vector<Card*> rowCards() const
    {
        std::vector<Card*> out;
        for (QWidget* w : m_shown)
            if (auto* card = qobject_cast<Card*>(w))
                out.push_back(card);
        return out;
    }

protected:
    // Replaces the rows; the card takes them.
    void showRows(std::vector<QWidget*> rows);
    // The box shows how the rows' load goes (loading, failed) in place of the rows.
    // `askAgain` loads the rows again after a failure (see ListStateView).
    void followLoads(const LoadGeneration& loads, std::function<void()> askAgain = {});

private:
    QPushButton* m_button;
    QLabel* m_noItem;
    QScrollArea* m_scroll;
    QWidget* m_rows;
    QBoxLayout* m_rowsLayout;
    QStackedLayout* m_stack;
    std::vector<QWidget*> m_shown;
    ListStateView* m_loadState = nullptr;
};

} // namespace ulvo

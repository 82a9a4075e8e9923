#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedLayout;
class QTimer;
class QToolButton;

namespace ulvo {

// A painted grid of emojis of the table, a fixed number per row: thousands of buttons would
// make the picker slow to open. A click picks; a long press or a right-click asks for the
// skin tones.
class EmojiGrid : public QWidget {
    Q_OBJECT
public:
    explicit EmojiGrid(int columns, QWidget* parent = nullptr);

    // Table indices of the emojis shown, in order.
    void setEmojis(std::vector<int> emojis);
    const std::vector<int>& emojis() const { return m_emojis; }
    int columns() const { return m_columns; }
    int cellSize() const;
    // The glyph size: as large as the cell allows, 28 logical pixels at most.
    int emojiPixelSize() const;
    QRect cellRect(int position) const;
    int positionAt(const QPoint& point) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void picked(int emoji);
    void tonesAsked(int emoji, const QRect& cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_columns;
    std::vector<int> m_emojis;
    int m_pressed = -1;
    QTimer* m_longPress;
};

// The emoji picker, the content of a 400 by 300 dialog: the category bar (recently used, then
// smileys, animals, food, activities, travel, objects, symbols, flags), the grid, and a
// bottom bar with search and backspace. A pick goes to the callback, then the dialog closes;
// the picker keeps it among the recently used emojis afterwards.
class EmojiContainer : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString&)>;

    explicit EmojiContainer(Callback callback, QWidget* parent = nullptr);

    // What a tap on an emoji does; only the first pick of a dialog counts.
    void pick(int emoji);

    // The tab shown: 0 the recently used emojis, then one per category.
    int currentCategory() const { return m_category; }
    void showCategory(int tab);
    const std::vector<QAbstractButton*>& categoryButtons() const { return m_tabs; }
    EmojiGrid* grid() const { return m_grid; }
    QLabel* noRecentsLabel() const { return m_noRecents; }
    QToolButton* searchButton() const { return m_searchButton; }
    QToolButton* backspaceButton() const { return m_backspace; }
    QLineEdit* searchField() const { return m_search; }
    // The skin-tone row while it is open, else null.
    EmojiGrid* toneRow() const;
    void showTones(int emoji, const QRect& cell);
    void closeTones();
    const QStringList& recents() const { return m_recents; }

    QSize sizeHint() const override { return {400, 300}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setSearching(bool on);
    void refresh();
    void backspace();

    Callback m_callback;
    QStringList m_recents;
    int m_category = 0;
    bool m_picked = false;
    std::vector<QAbstractButton*> m_tabs;
    QButtonGroup* m_tabGroup;
    QStackedLayout* m_body;
    QScrollArea* m_scroll;
    EmojiGrid* m_grid;
    QLabel* m_noRecents;
    QToolButton* m_searchButton;
    QLineEdit* m_search;
    QToolButton* m_backspace;
    QWidget* m_toneShield = nullptr;
    QWidget* m_tonePopup = nullptr;
    EmojiGrid* m_toneGrid = nullptr;
};

} // namespace ulvo

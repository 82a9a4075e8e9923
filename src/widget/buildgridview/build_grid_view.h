#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

namespace ulvo {

class NearView;

// The grid of the catalogue pages: 3 columns in a wide window, 1 otherwise; every cell 230
// logical pixels high, 16 between rows and columns. It does not scroll: it is as high as its
// rows and sits in its caller's scrolling page. Other grids (the file chips) give their own shape.
// A grid of more cells than a few screens hold shows only those near the view (all are built and
// placed): showing a thousand cards lays out and paints a thousand cards nobody sees yet, and
// the toolkit's first paint of n shown siblings costs n squared. The cell that holds the focus
// stays shown, with its neighbours, so that the focus stays where it is and a tab goes on to the
// next cell.
class BuildGridView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 230;
    static constexpr int kGap = 16;
    // Up to this many cells a grid shows them all: a few screens' worth, cheap to show.
    static constexpr std::size_t kAllShownUpTo = 60;

    struct Shape {
        int wideColumns = 3; // while the window is wide (isWebOrLandScape)
        int narrowColumns = 1;
        int rowHeight = kRowHeight;
        int rowGap = kGap;
        int columnGap = kGap;
    };

    using ItemBuilder = std::function<QWidget*(QWidget* context, int index)>;

    BuildGridView(QWidget* context, const ItemBuilder& itemBuilder, std::size_t itemCount,
                  QWidget* parent = nullptr);
    BuildGridView(QWidget* context, const ItemBuilder& itemBuilder, std::size_t itemCount,
                  Shape shape, QWidget* parent = nullptr);

    template <typename Items>
    requires requires(const Items& items) { items.size(); }
    BuildGridView(QWidget* context, const ItemBuilder& itemBuilder, const Items& items,
                  QWidget* parent = nullptr)
        : BuildGridView(context, itemBuilder, static_cast<std::size_t>(items.size()), parent)
    {
    }

    ~BuildGridView() override;

    int columnCount() const;
    int rowCount() const;
    QWidget* cell(int index) const;
    int cellCount() const { return static_cast<int>(m_cells.size()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int heightFor(int columns) const;
    void placeCells();
    void onWindowWidth();
    void showNear(const QRect& near);
    std::vector<int> wantedCells(const QRect& near) const;
    void showCells(const std::vector<int>& wanted);

    QPointer<QWidget> m_context;
    Shape m_shape;
    std::vector<QPointer<QWidget>> m_cells;
    int m_columns = 0;
    NearView* m_nearView = nullptr;
    // The cells shown: those near the view, and the one holding the focus with its neighbours.
    std::vector<int> m_shown;
    QRect m_near;
    bool m_showing = false;
    bool m_showAgain = false;
};

} // namespace ulvo

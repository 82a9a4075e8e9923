#pragma once

#include <QLayout>

#include <vector>

namespace ulvo {

// A row that shares its width out by flex factors after its fixed gaps, whatever the children's
// size hints say (a minimum size still holds), and aligns them at the top. Each child gets the
// height it asks for at its share; the row is as high as its tallest child.
class FlexRow : public QLayout {
public:
    explicit FlexRow(QWidget* parent = nullptr);
    ~FlexRow() override;

    void addWidget(QWidget* widget, int flex);
    void addGap(int width);

    // The widths the children and gaps get in a row of that inner width, in order.
    std::vector<int> shares(int width) const;

    void addItem(QLayoutItem* item) override; // flex 1
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect& rect) override;

private:
    struct Slot {
        QLayoutItem* item = nullptr; // null for a gap
        int flex = 0;
        int gap = 0;
    };

    int fixedWidth() const;
    static int heightAt(QLayoutItem* item, int width);

    std::vector<Slot> m_slots;
};

} // namespace ulvo

#pragma once

#include <QLayout>

#include <vector>

namespace ulvo {

// A row that shares its width out by stretch factors, never giving a child less than its
// minimum width. When the children do not fit side by side at their minimum, the first takes a
// line of its own and the others follow on as few lines as they fit on, each line shared out
// the same way.
class WrapRow : public QLayout {
public:
    explicit WrapRow(int spacing, QWidget* parent = nullptr);
    ~WrapRow() override;

    void addWidget(QWidget* widget, int stretch);

    void addItem(QLayoutItem* item) override; // stretch 1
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
        QLayoutItem* item;
        int stretch;
    };
    // Lays the children out in `rect` (placing them when `place`); the height they take.
    int arrange(const QRect& rect, bool place) const;

    std::vector<Slot> m_slots;
};

} // namespace ulvo

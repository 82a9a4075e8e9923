#pragma once

#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ulvo {

// What a row layout that shares its width out by factors keeps of its children: each with its
// factor, and fixed gaps between them (slots without an item, which are not the layout's items).
class SlotRow : public QLayout {
public:
    ~SlotRow() override
    {
        for (const Slot& slot : m_slots)
            delete slot.item;
    }

    void addItem(QLayoutItem* item) override // factor 1
    {
        m_slots.push_back({item, 1, 0});
        invalidate();
    }
    int count() const override
    {
        return static_cast<int>(
            std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.item; }));
    }
    QLayoutItem* itemAt(int index) const override
    {
        for (const Slot& slot : m_slots) {
            if (!slot.item)
                continue;
            if (index-- == 0)
                return slot.item;
        }
        return nullptr;
    }
    QLayoutItem* takeAt(int index) override
    {
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
            if (!it->item)
                continue;
            if (index-- == 0) {
                QLayoutItem* item = it->item;
                m_slots.erase(it);
                invalidate();
                return item;
            }
        }
        return nullptr;
    }
    bool hasHeightForWidth() const override { return true; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

protected:
    struct Slot {
        QLayoutItem* item = nullptr; // null for a gap
        int factor = 0;
        int gap = 0;
    };

    SlotRow(int spacing, QWidget* parent)
        : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(spacing);
    }

    void addSlot(QWidget* widget, int factor)
    {
        addChildWidget(widget);
        m_slots.push_back({new QWidgetItem(widget), factor, 0});
        invalidate();
    }

    // The height a child takes at that width, within its limits; none for a hidden one.
    static int heightAt(QLayoutItem* item, int width)
    {
        if (item->isEmpty())
            return 0;
        int h = item->hasHeightForWidth() ? item->heightForWidth(width) : -1;
        if (h < 0)
            h = item->sizeHint().height();
        return std::clamp(h, item->minimumSize().height(), item->maximumSize().height());
    }

    std::vector<Slot> m_slots;
};

} // namespace ulvo

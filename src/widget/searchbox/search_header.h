#pragma once

#include <QWidget>

#include <functional>

class QBoxLayout;

namespace ulvo {

class SearchBox;
class ULVOHeading;

// The header of the searchable grids: in a wide window the heading (flex 5) at the left and the
// search box at the right; otherwise the heading, a 10-pixel gap and the search box below it.
class SearchHeader : public QWidget {
    Q_OBJECT
public:
    SearchHeader(const QString& title, std::function<void(const QString&)> onChanged,
                 QWidget* parent = nullptr);

    ULVOHeading* heading() const { return m_heading; }
    SearchBox* searchField() const { return m_search; }

private:
    void arrange();

    QBoxLayout* m_layout;
    ULVOHeading* m_heading;
    SearchBox* m_search;
};

} // namespace ulvo

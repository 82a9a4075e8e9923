#pragma once

#include <QWidget>

namespace ulvo {

class ElidedLabel;

// The section heading that opens most panels: a rounded blue bar and a one-line title.
class ULVOHeading : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarWidth = 12;
    static constexpr int kBarHeight = 25;

    explicit ULVOHeading(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    QWidget* bar() const { return m_bar; }
    ElidedLabel* titleLabel() const { return m_title; }

private:
    QWidget* m_bar;
    ElidedLabel* m_title;
};

} // namespace ulvo

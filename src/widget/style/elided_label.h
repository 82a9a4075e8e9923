#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace ulvo {

// A plain-text label of at most a given number of lines; the last line that fits ends in an
// ellipsis when the text is longer. Server texts never pass through a rich-text engine here.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    ElidedLabel(const QString& text, int pixelSize, const QColor& colour, int maxLines = 1,
                QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setTextColor(const QColor& colour);
    QColor textColor() const { return m_colour; }
    int maxLines() const { return m_maxLines; }

    // The lines as drawn at the given width (the current width by default).
    QStringList displayedLines(int width = -1) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_maxLines > 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStringList layoutLines(int width) const;
    void forgetLayout();

    QString m_text;
    QColor m_colour;
    int m_maxLines;
    // The lines at the last two widths asked for (the current one and the one the layout
    // tries), and the text's whole width: layouts ask for them many times per pass, and laying
    // out a text is most of a card's cost.
    struct Lines {
        int width = -1;
        QStringList lines;
    };
    mutable Lines m_recent[2];
    mutable int m_textWidth = -1;
};

} // namespace ulvo

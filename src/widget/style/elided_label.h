#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace ulvo {

// A plain-text label of at most a given number of lines; the last line that fits ends in an
// ellipsis when the text is longer. Server texts never pass through a rich-text engine here. Of
// a text longer than the label can show, only what it can show is laid out (a thousand
// characters a line, ten thousand in all), so a text of any length costs a short one's time.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    ElidedLabel(const QString& text, int pixelSize, const QColor& colour, int maxLines = 1,
                QWidget* parent = nullptr);
    ~ElidedLabel() override;

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setTextColor(const QColor& colour);
    QColor textColor() const { return m_colour; }
    int maxLines() const { return m_maxLines; }
    // Where each line stands across the label: at its left by default.
    void setAlignment(Qt::Alignment horizontal);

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
    struct Shaped;
    // The part of the text a line shows; an elided line ends in an ellipsis after it.
    struct Span {
        int start = 0;
        int length = 0;
        bool elided = false;
    };
    struct Lines {
        int width = -1;
        QStringList lines;
        QList<Span> spans; // for a text with emojis only
    };

    const Lines& linesAt(int width) const;
    Lines layoutLines(int width) const;
    Lines layoutShaped(const Shaped& shaped, int width) const;
    const Shaped* shaped() const;
    // The text as far as the label lays it out.
    const QString& shownText() const;
    int wholeWidth() const;
    void forgetLayout();

    QString m_text;
    mutable QString m_shown;
    mutable bool m_shownKnown = false;
    QColor m_colour;
    int m_maxLines;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    // The lines at the last three widths asked for (the current one, the one beside a scroll
    // bar, the least one a layout tries), and the text's whole width: layouts ask for them many
    // times per pass, and laying out a text is most of a card's cost.
    mutable Lines m_recent[3];
    mutable int m_textWidth = -1;
    // A text with emojis is measured once, and its lines cut from that at every width: the
    // colour emoji font decodes an emoji's picture each time a text is shaped, so each emoji is
    // shaped once for all texts.
    mutable std::unique_ptr<Shaped> m_shaped;
    mutable bool m_shapedKnown = false;
};

} // namespace ulvo

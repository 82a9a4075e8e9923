#pragma once

#include <QWidget>

class QLabel;

namespace ulvo {

// What a subject still to come shows in place of its grid: its picture (mathematics for a
// title that names Mathematics, science otherwise), a 16-pixel gap and "Coming Soon".
class ComingSoonView : public QWidget {
    Q_OBJECT
public:
    explicit ComingSoonView(const QString& title, QWidget* parent = nullptr);

    // The subjects whose titles show this view (the test is exact, letter case included).
    static bool isComingSoon(const QString& title);
    // The picture's resource for a title.
    static QString pictureFor(const QString& title);

    QString picture() const { return m_picture; }
    QLabel* text() const { return m_text; }

private:
    QString m_picture;
    QLabel* m_text;
};

} // namespace ulvo

#pragma once

#include <QAbstractButton>
#include <QString>

namespace ulvo {

// The first character a reader sees in the name, upper-cased: a whole grapheme cluster, so a
// letter with a combining accent or an emoji sequence is never split. Empty for an empty name.
QString avatarLetter(const QString& name);

// A round avatar in the client's blue with the white letter of a name (18 pixels). It is a
// button: the bars open their profile menu or sheet from it.
class Avatar : public QAbstractButton {
    Q_OBJECT
public:
    explicit Avatar(int radius = 20, QWidget* parent = nullptr);

    // Shows the letter of this name (plain text, never markup).
    void setName(const QString& name);
    QString letter() const { return m_letter; }
    int radius() const { return m_radius; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_radius;
    QString m_letter; // kept apart from text(): a button's text may carry a mnemonic
};

} // namespace ulvo

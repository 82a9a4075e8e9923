#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace ulvo {

// The white notice of the start-up checks: a title, a content box of a fixed size and one
// right-aligned "Ok". What "Ok" does is the notice's own.
class NoticeDialog : public QWidget {
    Q_OBJECT
public:
    QLabel* titleLabel() const { return m_title; }
    QWidget* contentBox() const { return m_content; }
    QPushButton* okButton() const { return m_ok; }

protected:
    NoticeDialog(const QString& title, QSize contentSize, QWidget* parent = nullptr);

    // A line of the content box: 16 px, in the given colour and weight, wrapped.
    QLabel* addLine(const QString& text, const char* colour, bool medium);

    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title;
    QWidget* m_content;
    QPushButton* m_ok;
};

} // namespace ulvo

#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace ulvo {

// The placeholder video box: one white text centred on a black panel with rounded corners, set
// in a light-blue frame. It fills what its parent gives it; the caller sets any fixed height.
class PreviewVideo : public QWidget {
    Q_OBJECT
public:
    explicit PreviewVideo(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};

} // namespace ulvo

#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace ulvo {

// The search box of the list pages: one fifth of the window wide in a wide window, the whole
// width otherwise (never more than its place in the layout). It keeps the user's text and
// reports it whole after every edit; nothing sets it from outside.
class SearchBox : public QLineEdit {
    Q_OBJECT
public:
    SearchBox(QWidget* context, std::function<void(const QString&)> onChanged,
              QWidget* parent = nullptr);

    // The width the box asks for in the current window, in logical pixels.
    qreal preferredWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QPointer<QWidget> m_context;
};

SearchBox* searchBox(QWidget* context, std::function<void(const QString&)> onChanged);

} // namespace ulvo

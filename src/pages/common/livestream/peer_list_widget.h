#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QVBoxLayout;

namespace ulvo {

// The participant sidebar of the class: a white strip, 80 pixels wide with the avatar column
// at first, 250 wide with the full list of the viewer's role once expanded. A press on the strip
// (not on its buttons and fields) toggles it; the width follows in 100 ms, the content at once.
class PeerListWidget : public StoreScreen<AppState> {
    Q_OBJECT
    Q_PROPERTY(int stripWidth READ stripWidth WRITE setStripWidth)
public:
    static constexpr int kCollapsedWidth = 80;
    static constexpr int kExpandedWidth = 250;

    explicit PeerListWidget(QWidget* parent = nullptr);

    void toggleSidebar();
    bool isExpanded() const { return m_expanded; }
    // The list shown: LivePeersListWidget, LivePeersFullListWidget or
    // LivePeersFullListTeacherWidget.
    QWidget* content() const { return m_content; }

    int stripWidth() const { return width(); }
    void setStripWidth(int width) { setFixedWidth(width); }

signals:
    void expandedChanged();

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showContent();

    bool m_expanded = false;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    QPropertyAnimation* m_animation;
};

} // namespace ulvo

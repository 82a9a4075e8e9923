#pragma once

#include "pages/common/upcomingclasses/upcoming_classes_screen.h"

#include <QPointer>
#include <QWidget>

namespace ulvo {

// The row of a content page: the content (flex 9) and, while the window is wider than 600
// pixels, a 17-pixel gap and the upcoming-classes panel (flex 3), aligned at the top. The panel
// is made when the window turns wide and deleted when it turns narrow.
//
//   auto* page = upcomingContentPage(content); // the usual frame around that row
class ContentWithUpcomingPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kContentFlex = 9;
    static constexpr int kGap = 17;
    static constexpr int kPanelFlex = 3;

    explicit ContentWithUpcomingPanel(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    UpcomingClassesScreen* panel() const { return m_panel; } // null while narrow

private:
    void arrange();

    QPointer<QWidget> m_content;
    QPointer<UpcomingClassesScreen> m_panel;
};

// The usual content page around that row: one vertical scroll for all of it, white, with a
// 10-pixel padding while the window is wider than 600 pixels and none otherwise.
QWidget* upcomingContentPage(QWidget* content);

} // namespace ulvo

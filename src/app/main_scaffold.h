#pragma once

#include "navigation/navigator.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace ulvo {

// The frame of every signed-in page. Wider than 600: the top navigation bar above the page;
// otherwise the mobile app bar, the page and the bottom navigation bar, with the back action.
class MainScaffold : public QWidget, public PageFrame {
    Q_OBJECT
public:
    explicit MainScaffold(QWidget* page, QWidget* parent = nullptr);

    QWidget* page() const { return m_page; }
    QWidget* framedPage() const override { return m_page; }
    bool isWideFrame() const { return m_wide; }

    // The system back action of the narrow frame: leave any live room, switch the wake lock off,
    // then pop the page when one lies below. With a dialog or sheet on top it does nothing.
    void onBackPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab goes through the top bar, the page, then the bottom bar, whenever each made its
    // controls (a list that loads later comes before the bottom bar).
    bool focusNextPrevChild(bool next) override;

private:
    void arrange();
    std::vector<QWidget*> tabStops() const;

    QPointer<QWidget> m_page;
    QPointer<QWidget> m_top;
    QPointer<QWidget> m_bottom;
    QVBoxLayout* m_layout = nullptr;
    bool m_wide = false;
    bool m_arranged = false;
};

} // namespace ulvo

#pragma once

#include <QPushButton>
#include <QTimer>

namespace ulvo {

// A filled action button that shows a small white spinner in place of its label while loading.
// While loading it ignores presses (mouse, keyboard and click()), so a form cannot send twice;
// it keeps its look meanwhile.
class ProgressButton : public QPushButton {
    Q_OBJECT
public:
    explicit ProgressButton(const QString& label, QWidget* parent = nullptr, int radius = 10);

    void setLoading(bool loading);
    bool isLoading() const { return m_loading; }
    // While loading: how far the work has come ("42%"), written beside the spinner and read out
    // with it; empty shows the spinner alone. Loading's end clears it.
    void setShare(const QString& share);
    QString share() const { return m_share; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    QString m_share;
    bool m_loading = false;
    int m_angle = 0;
    QTimer m_spin;
};

} // namespace ulvo

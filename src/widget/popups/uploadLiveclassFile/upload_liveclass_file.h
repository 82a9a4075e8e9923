#pragma once

#include "redux/AppState.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace ulvo {

// The "Upload File" panel: the picked file's name (a tap picks one), "Upload" and a close icon.
// It shows the root store's upload slice; closing it keeps the pick.
class UploadFilePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;

    explicit UploadFilePanel(QString roomId, QWidget* parent = nullptr);

    const QString& roomId() const { return m_roomId; }
    QLineEdit* field() const { return m_field; }
    QPushButton* uploadButton() const { return m_upload; }
    QToolButton* closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(const std::shared_ptr<AppStore>& store);
    void render(const UploadLiveclassFileAppState& state);
    void closePanel();

    QString m_roomId;
    QLineEdit* m_field;
    QPushButton* m_upload;
    QToolButton* m_close;
    std::weak_ptr<AppStore> m_store;
    bool m_attached = false;
};

// The teacher's "+" beside the class's files: it opens the upload panel under itself, over the
// class, without dimming it. The panel stays open while the file dialog is up.
class UploadFilePopup : public QWidget {
    Q_OBJECT
public:
    explicit UploadFilePopup(QString roomId, QWidget* parent = nullptr);

    void openPanel();

    const QString& roomId() const { return m_roomId; }
    QToolButton* addButton() const { return m_add; }
    // The open panel, null while none is open.
    UploadFilePanel* panel() const { return m_panel.data(); }

private:
    QString m_roomId;
    QToolButton* m_add;
    QPointer<UploadFilePanel> m_panel;
};

} // namespace ulvo

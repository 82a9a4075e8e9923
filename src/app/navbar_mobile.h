#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QFrame;
class QHBoxLayout;

namespace ulvo {

// One icon entry of the narrow bar: a rounded square, white with a blue icon while selected,
// blue with a white icon otherwise. Its key is never shown.
class NavIconButton : public QAbstractButton {
    Q_OBJECT
public:
    NavIconButton(QString key, QString iconResource, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    const QString& iconResource() const { return m_icon; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_key;
    QString m_icon;
    bool m_highlighted = false;
};

// The narrow window's bottom bar: six icon entries of the role that the root store's profile
// has (isTeacherLogin), in a blue rounded bar with a soft shadow.
class NavbarMobile : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit NavbarMobile(QWidget* parent = nullptr);

    const std::vector<NavIconButton*>& entries() const { return m_entries; }
    NavIconButton* entry(const QString& key) const;
    bool showsTeacherTable() const { return m_teacher; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    struct Entry {
        QString key;
        QString icon;
        // Makes the page on the press (a fresh page and local store each time); empty for the
        // suggestion dialog.
        std::function<QWidget*(const AppState&)> page;
    };

    // The role's table (isTeacherLogin) and the selected key.
    void render(bool teacher, const QString& selected);
    void rebuildEntries(bool teacher);
    void press(const Entry& entry);

    ULVOCardModel m_card = physicsCard();
    bool m_teacher = false;
    bool m_built = false;
    QFrame* m_bar = nullptr;
    QHBoxLayout* m_row = nullptr;
    std::vector<NavIconButton*> m_entries;
};

} // namespace ulvo

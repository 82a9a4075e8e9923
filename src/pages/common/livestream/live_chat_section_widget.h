#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QToolButton;
class QVBoxLayout;

namespace ulvo {

class LiveClassDetail;

// The tabbed panels of the left column: the selected tab's content above a bar of four round
// icon buttons, "Polls", "Poll Results", "Ask a question" and "Chats" (selected at first). Only
// the selected tab's content exists: switching discards the previous one and what it held.
class LiveLeftPart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPolls = 0;
    static constexpr int kPollResults = 1;
    static constexpr int kAskQuestion = 2;
    static constexpr int kChats = 3;

    explicit LiveLeftPart(QWidget* parent = nullptr);

    // Selects a tab; the selected one again changes nothing.
    void _onIconButtonPressed(int index);

    int selectedTab() const { return m_selected; }
    QWidget* content() const { return m_content; }
    QToolButton* tabButton(int index) const
    {
        return m_buttons.at(static_cast<std::size_t>(index));
    }

private:
    QToolButton* _buildIconButton(int index, const QString& icon, const QString& tooltip);
    void showTab();
    void styleButtons();

    int m_selected = kChats;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    std::array<QToolButton*, 4> m_buttons{};
    std::array<QString, 4> m_icons{};
};

// The left column of the class screen: the class details (200 pixels high) over the tabbed
// panels.
class LiveChatSectionWidget : public QWidget {
    Q_OBJECT
public:
    explicit LiveChatSectionWidget(QWidget* parent = nullptr);

    LiveClassDetail* detail() const { return m_detail; }
    LiveLeftPart* leftPart() const { return m_leftPart; }

private:
    LiveClassDetail* m_detail;
    LiveLeftPart* m_leftPart;
};

} // namespace ulvo

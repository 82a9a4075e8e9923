/*
 * Turns leaderboard records into a fixed-height list of text rows, built once in the constructor.
 * With no records it shows a single line of text and stops. Otherwise each record becomes three
 * strings, which are kept in m_rows and also shown as labels in a scroll area, so the kept texts
 * match those on the screen.
 */
#include "pages/common/lecture/widget/lecture_leaderboard_card.h"

#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// QLabel guesses the format by default, so a peer name that looks like markup would be drawn as
// rich text. Plain format shows it as typed.
QLabel* plain(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

LectureLeaderboardCard::LectureLeaderboardCard(const std::vector<LeaderBoards>& rows,
                                               std::int64_t questionCount, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LectureLeaderboardCard"));
    setFixedHeight(kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 16, 0);
    column->setSpacing(0);
    if (rows.empty()) {
        m_empty = plain(QStringLiteral("No Leaderboard for this topic."), this);
        m_empty->setStyleSheet(QStringLiteral("font-size: 12px;"));
        column->addSpacing(16);
        column->addWidget(m_empty, 0, Qt::AlignTop);
        column->addStretch(1);
        return;
    }
    m_list = new QScrollArea(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("LeaderboardRows"));
    body->setStyleSheet(QStringLiteral("#LeaderboardRows { background: transparent; }"));
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    const QString count = QString::number(questionCount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LeaderBoards& row = rows[i];
        // The place is the position plus one and nothing is sorted here, so the caller's order is
        // the ranking. A third record with 7 right answers of 9 in 31 seconds gives "3. " and the
        // name, "7 / 9" and "31 sec".
        const QStringList texts{QString::number(i + 1) + QStringLiteral(". ") + row.peerName,
                                QString::number(row.correctAnswers) + QStringLiteral(" / ") + count,
                                QString::number(row.combinedResponseTime) + QStringLiteral(" sec")};
        m_rows.push_back(texts);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(8, 12, 8, 12);
        line->addWidget(plain(texts[0], body));
        // The two stretches share the spare width of this row alone, so scores need not line up
        // from row to row.
        line->addStretch(1);
        line->addWidget(plain(texts[1], body));
        line->addStretch(1);
        line->addWidget(plain(texts[2], body));
        list->addLayout(line);
    }
    list->addStretch(1);
    // Comes after the body has its layout, because QScrollArea does not show a widget whose layout
    // is added later.
    m_list->setWidget(body);
    column->addWidget(m_list);
}

} // namespace ulvo

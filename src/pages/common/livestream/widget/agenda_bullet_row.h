#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace ulvo {

// One bullet row: a light-grey dot 7 by 7 pixels, then the text in 12 pixels (plain text,
// wrapped). Its object name is "agendaBulletRow".
QWidget* agendaBulletRow(const QString& text, QWidget* parent = nullptr);

// The lines of an agenda as a class shows them: the text split at each CR LF, the first four
// pieces, empty pieces included. An empty text has no lines.
QStringList agendaLines(const QString& agenda);

// A class's agenda: one bullet row for each of agendaLines, or "No Data" when there is none.
// The rows are made again only when the lines change.
class AgendaList : public QWidget {
    Q_OBJECT
public:
    explicit AgendaList(QWidget* parent = nullptr);

    void setAgenda(const QString& agenda);

    // The texts of the rows shown, in order.
    QStringList shownLines() const;
    bool showsNoData() const;

private:
    QVBoxLayout* m_column;
    QLabel* m_noData;
    std::optional<QStringList> m_lines; // what the rows show; none before the first agenda
};

} // namespace ulvo

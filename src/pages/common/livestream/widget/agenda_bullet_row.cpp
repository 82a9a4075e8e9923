/*
 * Turns an agenda text into a column of bullet rows, or a "No Data" label when there are no lines.
 * setAgenda splits the text, compares the result with the lines on show and rebuilds the rows only
 * when they differ. Rows are found by their object name, both to remove them and to read them
 * back, so the name must stay the same in all these places.
 */
#include "pages/common/livestream/widget/agenda_bullet_row.h"

#include "pages/common/livestream/widget/live_colors.h"
#include "widget/style/panel_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

constexpr int kMaxAgendaLines = 4;

class Bullet : public QWidget {
public:
    explicit Bullet(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(7, 7);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(live::kBulletGrey);
        p.drawEllipse(QRectF(rect()));
    }
};

QLabel* agendaLabel(const QString& text, QWidget* parent)
{
    QLabel* label = columnText(12, parent);
    label->setText(text);
    return label;
}

} // namespace

QWidget* agendaBulletRow(const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("agendaBulletRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(8);
    auto* label = agendaLabel(text, row);
    // The dot stands beside the first line of a wrapped text.
    const int dotTop = (label->fontMetrics().height() - 7) / 2;
    auto* dotColumn = new QVBoxLayout;
    // A line height of 15 puts (15 - 7) / 2 = 4 pixels above the dot. The max keeps the margin
    // from going negative when the font is lower than the dot.
    dotColumn->setContentsMargins(0, std::max(0, dotTop), 0, 0);
    dotColumn->addWidget(new Bullet(row));
    dotColumn->addStretch();
    line->addLayout(dotColumn);
    line->addWidget(label, 1);
    return row;
}

QStringList agendaLines(const QString& agenda)
{
    // Splitting an empty text would give one empty piece, and so a blank row in place of "No
    // Data".
    if (agenda.isEmpty())
        return {};
    // "a\r\n\r\nb" gives "a", "" and "b"; a lone LF does not split, and a fifth piece is dropped.
    return agenda.split(QStringLiteral("\r\n")).mid(0, kMaxAgendaLines);
}

AgendaList::AgendaList(QWidget* parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
    , m_noData(agendaLabel(QStringLiteral("No Data"), this))
{
    setObjectName(QStringLiteral("AgendaList"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(2);
    m_column->addWidget(m_noData);
    // m_lines has no value yet, which differs from an empty list, so this first call gets past the
    // comparison and sets up the "No Data" state.
    setAgenda(QString());
}

void AgendaList::setAgenda(const QString& agenda)
{
    const QStringList lines = agendaLines(agenda);
    if (m_lines == lines)
        return;
    m_lines = lines;
    // Deleted at once and not later, so the old rows are out of the layout before the new ones are
    // added and shownLines cannot meet them. findChildren returns its own list, which the deletes
    // do not disturb.
    for (QWidget* row :
         findChildren<QWidget*>(QStringLiteral("agendaBulletRow"), Qt::FindDirectChildrenOnly))
        delete row;
    for (const QString& text : lines)
        m_column->addWidget(agendaBulletRow(text, this));
    m_noData->setVisible(lines.isEmpty());
}

QStringList AgendaList::shownLines() const
{
    QStringList out;
    for (int i = 0; i < m_column->count(); ++i) {
        QWidget* row = m_column->itemAt(i)->widget();
        // The bullet is a plain QWidget, so the first QLabel found in a row is its text.
        if (row && row->objectName() == QLatin1String("agendaBulletRow"))
            out << row->findChild<QLabel*>()->text();
    }
    return out;
}

bool AgendaList::showsNoData() const
{
    return !m_noData->isHidden();
}

} // namespace ulvo

#include "pages/common/livestream/widget/agenda_bullet_row.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

namespace {

constexpr int kMaxLines = 4;

void setPixelSize(QWidget* widget, int size)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    widget->setFont(font);
}

} // namespace

QWidget* agendaBulletRow(const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("agendaBulletRow"));
    auto* dot = new QWidget(row);
    dot->setFixedSize(7, 7);
    dot->setAttribute(Qt::WA_StyledBackground, true);
    dot->setStyleSheet(QStringLiteral("background: #BDBDBD; border-radius: 3px;"));
    auto* label = new QLabel(text, row);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #757575;"));
    setPixelSize(label, 12);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(dot, 0, Qt::AlignVCenter);
    layout->addWidget(label, 1);
    return row;
}

QStringList agendaLines(const QString& agenda)
{
    if (agenda.isEmpty())
        return {};
    return agenda.split(QStringLiteral("\r\n")).mid(0, kMaxLines);
}

AgendaList::AgendaList(QWidget* parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
    , m_noData(new QLabel(QStringLiteral("No Data"), this))
{
    setObjectName(QStringLiteral("AgendaList"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(4);
    m_noData->setTextFormat(Qt::PlainText);
    m_noData->setStyleSheet(QStringLiteral("color: #757575;"));
    setPixelSize(m_noData, 12);
    m_column->addWidget(m_noData);
    setAgenda(QString());
}

void AgendaList::setAgenda(const QString& agenda)
{
    const QStringList lines = agendaLines(agenda);
    if (m_lines == lines)
        return;
    m_lines = lines;
    while (m_column->count() > 1) {
        QLayoutItem* item = m_column->takeAt(1);
        delete item->widget();
        delete item;
    }
    for (const QString& line : lines)
        m_column->addWidget(agendaBulletRow(line, this));
    m_noData->setVisible(lines.isEmpty());
}

QStringList AgendaList::shownLines() const
{
    return m_lines.value_or(QStringList());
}

bool AgendaList::showsNoData() const
{
    return !m_noData->isHidden();
}

} // namespace ulvo

/*
 * Lays out a notice as a column of title, content box and right-aligned button. Subclasses pass
 * the title and box size to the constructor, then call addLine once per paragraph; lines appear in
 * the order of the calls.
 */
#include "widget/popups/notice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// The content's box: its size when there is room, narrower (never higher) in a narrow window.
class ContentBox : public QWidget {
public:
    ContentBox(QSize size, QWidget* parent)
        : QWidget(parent)
        , m_size(size)
    {
        setMaximumSize(size);
        // With the fixed vertical policy this pins the height: a box of 500 by 200 may shrink in
        // width below 500 but stays 200 high.
        setMinimumHeight(size.height());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return {0, m_size.height()}; }

private:
    QSize m_size;
};

} // namespace

NoticeDialog::NoticeDialog(const QString& title, QSize contentSize, QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(title, this))
    , m_content(new ContentBox(contentSize, this))
    , m_ok(new QPushButton(QStringLiteral("Ok"), this))
{
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    // In a style sheet selector the namespace separator `::` is written `--`, and the type
    // selector matches subclasses too. The button rule depends on the object name `noticeOk` set
    // below.
    setStyleSheet(
        QStringLiteral("ulvo--NoticeDialog { background: white; border-radius: 6px; }"
                       "QPushButton#noticeOk { background: #3C8DBC; color: white; border: none;"
                       " border-radius: 5px; font-size: 14px; padding: 10px 0px; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 26, 28, 26);
    column->setSpacing(20);

    m_title->setTextFormat(Qt::PlainText);
    m_title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 500; color: black;"));
    column->addWidget(m_title, 0, Qt::AlignLeft);

    auto* lines = new QVBoxLayout(m_content);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    lines->addStretch(1); // stays last: lines are inserted before it
    column->addWidget(m_content);

    m_ok->setObjectName(QStringLiteral("noticeOk"));
    m_ok->setFixedWidth(100);
    m_ok->setCursor(Qt::PointingHandCursor);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(m_ok);
    column->addLayout(actions);
}

QLabel* NoticeDialog::addLine(const QString& text, const char* colour, bool medium)
{
    auto* line = new QLabel(text, m_content);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    // The colour goes into the style sheet as it stands, so it must be in a form that style sheets
    // accept.
    line->setStyleSheet(QStringLiteral("font-size: 16px; color: %1; font-weight: %2;")
                            .arg(QString::fromLatin1(colour),
                                 medium ? QStringLiteral("500") : QStringLiteral("400")));
    // The constructor gave the box a QVBoxLayout, which this cast relies on.
    auto* lines = static_cast<QVBoxLayout*>(m_content->layout());
    // The stretch counts as an item: with two lines present the count is 3, so the new line goes
    // in at index 2, just before the stretch.
    lines->insertWidget(lines->count() - 1, line);
    return line;
}

void NoticeDialog::showEvent(QShowEvent* event)
{
    // The overlay fills a dialog's rectangle; the rounded corners must show the barrier instead.
    setAutoFillBackground(false);
    QWidget::showEvent(event);
}

} // namespace ulvo

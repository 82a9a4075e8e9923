#include "pages/common/livestream/widget/preview_video.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

PreviewVideo::PreviewVideo(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(text))
{
    setObjectName(QStringLiteral("PreviewVideo"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#PreviewVideo { background: #E8F2F9; }"
                                 "#PreviewVideoPanel { background: black; border-radius: 16px; }"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PreviewVideoPanel"));
    panel->setAttribute(Qt::WA_StyledBackground, true);

    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = m_label->font();
    font.setPixelSize(20);
    m_label->setFont(font);

    auto* inner = new QVBoxLayout(panel);
    inner->addWidget(m_label);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(panel);
}

QString PreviewVideo::text() const
{
    return m_label->text();
}

void PreviewVideo::setText(const QString& text)
{
    if (m_label->text() != text)
        m_label->setText(text);
}

} // namespace ulvo

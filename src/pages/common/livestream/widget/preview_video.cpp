/*
 * Shows a text in two nested boxes: the widget paints the outer one, and its 8-pixel margins keep
 * a frame visible around the inner panel. The label is the only place the text is kept.
 */
#include "pages/common/livestream/widget/preview_video.h"

#include "pages/common/livestream/widget/live_colors.h"
#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

PreviewVideo::PreviewVideo(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PreviewVideo"));
    // A QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral("#PreviewVideo { background: %1; border-radius: 10px; }"
                                 "#PreviewVideoPanel { background: black; border-radius: 10px; }")
                      .arg(style::cssColor(live::kPanelBlue)));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PreviewVideoPanel"));
    frame->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    m_label = new QLabel(panel);
    // Otherwise the label would guess the format and render text that looks like markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("color: white; font-size: 20px;"));
    m_label->setText(text);
    inner->addWidget(m_label);
}

QString PreviewVideo::text() const
{
    return m_label->text();
}

void PreviewVideo::setText(const QString& text)
{
    // Setting an equal text again would be needless work for the label.
    if (m_label->text() != text)
        m_label->setText(text);
}

} // namespace ulvo

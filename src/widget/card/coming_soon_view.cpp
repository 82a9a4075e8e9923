/*
 * Shows a picture above a fixed text, with the title deciding which picture; isComingSoon is a
 * separate test that the constructor does not make.
 */
#include "widget/card/coming_soon_view.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace ulvo {

bool ComingSoonView::isComingSoon(const QString& title)
{
    return title.contains(u"Mathematics") || title.contains(u"Chemistry");
}

QString ComingSoonView::pictureFor(const QString& title)
{
    // Mathematics is tested first, so a title naming both subjects gets its picture; any other
    // title gets the science one.
    return title.contains(u"Mathematics") ? QStringLiteral(":/images/mathematics.png")
                                          : QStringLiteral(":/images/science.png");
}

ComingSoonView::ComingSoonView(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_picture(pictureFor(title))
    , m_text(new QLabel(QStringLiteral("Coming Soon"), this))
{
    setObjectName(QStringLiteral("ComingSoonView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* picture = new QLabel(this);
    // The width follows the height in proportion: a 300 by 400 picture becomes 150 by 200.
    picture->setPixmap(QPixmap(m_picture).scaledToHeight(200, Qt::SmoothTransformation));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(QStringLiteral("font-size: 20px;"));
    column->addWidget(m_text, 0, Qt::AlignHCenter);
}

} // namespace ulvo

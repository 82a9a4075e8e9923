/*
 * A line edit whose width hint comes from its window instead of its text. The watcher's callback
 * only calls updateGeometry(); the layout then asks sizeHint() again, which works the width out
 * afresh through preferredWidth(). What the user types goes straight to the callback given at
 * construction.
 */
#include "widget/searchbox/search_box.h"

#include "utils/ui/extensions.h"
#include "widget/style/shared_icon.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QAction>
#include <QIcon>

#include <cmath>

namespace ulvo {

SearchBox::SearchBox(QWidget* context, std::function<void(const QString&)> onChanged,
                     QWidget* parent)
    : QLineEdit(parent)
    , m_context(context)
{
    setProperty("ulvoField", "search");
    style::applySharedStyle(this);
    setPlaceholderText(QStringLiteral("Search..."));
    setAccessibleName(QStringLiteral("Search"));
    addAction(style::sharedIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::LeadingPosition);
    QPalette pal = palette();
    pal.setColor(QPalette::PlaceholderText, style::kOutlineGrey);
    setPalette(pal);
    // Maximum makes the hint an upper limit: the layout may shrink the box below it but does not
    // stretch it past it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // textEdited, unlike textChanged, stays silent when code calls setText().
    connect(this, &QLineEdit::textEdited, this,
            [onChanged = std::move(onChanged)](const QString& t) {
                if (onChanged)
                    onChanged(t);
            });
    new WindowWidthWatcher(this, [this] { updateGeometry(); });
}

qreal SearchBox::preferredWidth() const
{
    // Until the box is placed in a window, the caller's window decides.
    const QWidget* ref = (window() == this && m_context) ? m_context.data() : this;
    const qreal windowWidth = ref->window()->width();
    return isWebOrLandScape(ref) ? windowWidth / 5.0 : windowWidth;
}

QSize SearchBox::sizeHint() const
{
    // A wide window of 1283 pixels gives 256.6, floored to 256.
    return {static_cast<int>(std::floor(preferredWidth())), QLineEdit::sizeHint().height()};
}

QSize SearchBox::minimumSizeHint() const
{
    return {0, QLineEdit::minimumSizeHint().height()};
}

SearchBox* searchBox(QWidget* context, std::function<void(const QString&)> onChanged)
{
    return new SearchBox(context, std::move(onChanged));
}

} // namespace ulvo

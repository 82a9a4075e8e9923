/*
 * Keeps a combo box inside a FieldFrame in step with the value that the form last gave it. Changed
 * entries and a new value both go through showSelected, which turns the stored value into an index
 * while the box's signals are blocked. A user's pick leaves through the change callback as the
 * entry's value and is not stored in m_selected; the form confirms it with setSelectedValue.
 */
#include "widget/inputField/dropdown.h"

#include "widget/style/ulvo_style.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace ulvo {

std::vector<DropdownEntry> dropdownEntries(const QStringList& values)
{
    std::vector<DropdownEntry> entries;
    entries.reserve(values.size());
    for (const QString& v : values)
        entries.push_back({v, v});
    return entries;
}

// The closed box: draws the chosen text or the grey hint, cut with an ellipsis to its field.
class DropdownBox : public QComboBox {
public:
    explicit DropdownBox(QWidget* parent)
        : QComboBox(parent)
    {
        // Together with the minimum length of 1, this keeps a long entry from widening the box;
        // paintEvent cuts the text instead.
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The hint is the box's placeholder, so that assistive tools read it too.
    QString shownText() const { return currentIndex() < 0 ? placeholderText() : currentText(); }

protected:
    // The wheel scrolls the form around a closed box; it never picks an entry.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        // The style's edit field leaves out the arrow, so text cut to this width never runs under
        // it.
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        const bool showingHint = currentIndex() < 0;
        painter.setPen(showingHint || !isEnabled() ? style::kOutlineGrey : style::kDarkGrey);
        painter.setClipRect(field);
        painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(shownText(), Qt::ElideRight, field.width()));
    }
};

Dropdown::Dropdown(std::vector<DropdownEntry> entries, std::optional<QString> selectedValue,
                   const QString& errorText, TextCallback onChange, const QString& hint,
                   QWidget* parent)
    : FieldFrame(parent)
    , m_box(new DropdownBox(this))
{
    // The hint must be set before setEditor, which reads it to name a box that has no accessible
    // name.
    m_box->setPlaceholderText(hint);
    setEditor(m_box, "choice");
    setEntries(std::move(entries));
    setSelectedValue(selectedValue);
    setErrorText(errorText);
    setOnChange(std::move(onChange));
    // Only a pick by the user is reported; following the form's value is not.
    connect(m_box, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(m_entries.size()))
            return;
        // A copy, because the callback may lead back to setEntries, which replaces m_entries.
        const QString value = m_entries[static_cast<std::size_t>(index)].value;
        if (m_onChange)
            m_onChange(value);
    });
}

QComboBox* Dropdown::comboBox() const
{
    return m_box;
}

void Dropdown::setEntries(std::vector<DropdownEntry> entries)
{
    // Unchanged entries keep the box (and an open list) as it is across renders.
    if (entries == m_entries && m_box->count() == static_cast<int>(m_entries.size()))
        return;
    m_entries = std::move(entries);
    const QSignalBlocker block(m_box);
    m_box->clear();
    for (const DropdownEntry& e : m_entries)
        m_box->addItem(e.label);
    // Refilling loses the current index, and the first item added to an empty box may become
    // current by itself, so the stored value is looked up again.
    showSelected();
}

void Dropdown::setSelectedValue(const std::optional<QString>& value)
{
    m_selected = value;
    showSelected();
}

void Dropdown::showSelected()
{
    // With the values a, b and c, a selected b gives 1, while x or no value leaves -1, which shows
    // the hint. Of duplicate values the first wins.
    int index = -1;
    if (m_selected) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].value == *m_selected) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    // The box's own index is compared, not the last value, so a pick that the form did not take
    // over is undone here.
    if (m_box->currentIndex() != index) {
        const QSignalBlocker block(m_box);
        m_box->setCurrentIndex(index);
    }
    m_box->update();
}

void Dropdown::setOnChange(TextCallback onChange)
{
    m_onChange = std::move(onChange);
    m_box->setEnabled(static_cast<bool>(m_onChange));
}

void Dropdown::setHint(const QString& hint)
{
    // The accessible name follows the hint only while it still equals the old one, so a name set
    // by others stays. The test must come before the placeholder changes.
    if (m_box->accessibleName() == m_box->placeholderText())
        m_box->setAccessibleName(hint);
    m_box->setPlaceholderText(hint);
    m_box->update();
}

bool Dropdown::showsHint() const
{
    return m_box->currentIndex() < 0;
}

QString Dropdown::shownText() const
{
    return m_box->shownText();
}

} // namespace ulvo

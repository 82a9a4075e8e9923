#pragma once

#include "widget/inputField/field_frame.h"

#include <QComboBox>
#include <QStringList>

#include <optional>
#include <vector>

namespace ulvo {

// One choice of a drop-down: the value reported and stored, and the text shown for it.
struct DropdownEntry {
    QString value;
    QString label;
    bool operator==(const DropdownEntry&) const = default;
};

// Entries whose shown text is their value, as the forms use them.
std::vector<DropdownEntry> dropdownEntries(const QStringList& values);

class DropdownBox;

// A drop-down choice as wide as its parent. It follows the form's selected value on every
// render; a selected value of none, or one that is not among the entries, shows the hint.
// Without a change callback it is shown disabled and cannot be opened.
class Dropdown : public FieldFrame {
    Q_OBJECT
public:
    Dropdown(std::vector<DropdownEntry> entries, std::optional<QString> selectedValue,
             const QString& errorText, TextCallback onChange, const QString& hint,
             QWidget* parent = nullptr);

    void setEntries(std::vector<DropdownEntry> entries);
    void setSelectedValue(const std::optional<QString>& value);
    void setOnChange(TextCallback onChange);
    void setHint(const QString& hint);

    const std::vector<DropdownEntry>& entries() const { return m_entries; }
    bool showsHint() const;
    // The text shown in the closed box (the chosen entry's text or the hint), before eliding.
    QString shownText() const;
    QComboBox* comboBox() const;

private:
    void showSelected();

    DropdownBox* m_box;
    std::vector<DropdownEntry> m_entries;
    std::optional<QString> m_selected;
    TextCallback m_onChange;
};

} // namespace ulvo

#pragma once

#include "data/hardcoded/topic_list.h"
#include "widget/inputField/dropdown.h"

#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace ulvo {

class ProgressButton;

// The shell the form dialogs share: a column with the title row, the fields and the main button.
namespace dialog {

// The form's column, with the margins and spacing of every form dialog.
QVBoxLayout* formColumn(QWidget* form);

struct FormTitle {
    QLabel* title;
    QToolButton* close;
};
// The title with the close icon at its right; the icon closes the form's own route.
FormTitle addFormTitle(QVBoxLayout* column, const QString& text, QWidget* form);

struct FormFields {
    QScrollArea* scroll;
    QWidget* body;
    QVBoxLayout* fields;
};
// The fields' area: it asks for `hint`, shrinks to nothing and scrolls vertically when the
// window gives it less. The caller adds the fields (and a closing stretch) to `fields`.
FormFields addFormFields(QVBoxLayout* column, QSize hint, int spacing, QWidget* form);

// The main button, centred under the fields, as wide as `formButtonWidth` says.
ProgressButton* addFormButton(QVBoxLayout* column, const QString& label, QWidget* form);

// A choice per row, by label.
std::vector<DropdownEntry> labelEntries(const std::vector<ChapterTopicModel>& rows);

} // namespace dialog

} // namespace ulvo

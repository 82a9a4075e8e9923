/*
 * Supplies the building blocks of a form dialog, each appended to one vertical column. The caller
 * makes the column first and then adds title, fields and button, so the order of the calls is the
 * order on screen. Only the fields area gets a stretch factor, so it takes up the height that the
 * fixed rows leave.
 */
#include "widget/popups/form_dialog.h"

#include "navigation/navigator.h"
#include "widget/button/progress_button.h"
#include "widget/popups/dialog_parts.h"
#include "widget/style/window_width.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo::dialog {

namespace {

// Replaces the hints a scroll area works out for itself with the one the caller chose.
class FieldsArea : public QScrollArea {
public:
    FieldsArea(QSize hint, QWidget* parent)
        : QScrollArea(parent)
        , m_hint(hint)
    {
    }
    QSize sizeHint() const override { return m_hint; }
    // A zero minimum lets the layout squeeze this area, and not the title or the button, when
    // height runs short.
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    QSize m_hint;
};

} // namespace

QVBoxLayout* formColumn(QWidget* form)
{
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);
    return column;
}

FormTitle addFormTitle(QVBoxLayout* column, const QString& text, QWidget* form)
{
    auto* row = new QHBoxLayout;
    FormTitle out{title(text, form), closeIcon(form)};
    row->addWidget(out.title);
    row->addStretch(1);
    row->addWidget(out.close);
    column->addLayout(row);
    // Closing never waits for a request: its answer then closes nothing.
    QObject::connect(out.close, &QToolButton::clicked, form, [form] {
        // Looked up at the click, so nothing is held from build time; without a navigator the
        // click does nothing.
        if (Navigator* nav = Navigator::of(form))
            nav->removeRouteOf(form);
    });
    return out;
}

FormFields addFormFields(QVBoxLayout* column, QSize hint, int spacing, QWidget* form)
{
    FormFields out;
    out.scroll = new FieldsArea(hint, form);
    out.scroll->setWidgetResizable(true);
    out.scroll->setFrameShape(QFrame::NoFrame);
    out.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    out.body = new QWidget(out.scroll);
    out.fields = new QVBoxLayout(out.body);
    out.fields->setContentsMargins(0, 4, 8, 4);
    out.fields->setSpacing(spacing);
    // The body needs its layout before it is handed over, or the scroll area would not show it;
    // fields added to that layout later still resize it.
    out.scroll->setWidget(out.body);
    column->addWidget(out.scroll, 1);
    return out;
}

ProgressButton* addFormButton(QVBoxLayout* column, const QString& label, QWidget* form)
{
    auto* button = new ProgressButton(label, form, 5);
    button->setStyleSheet(actionButtonStyle());
    button->setMinimumHeight(44);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    row->addStretch(1);
    column->addLayout(row);
    const auto fit = [form, button] { button->setFixedWidth(formButtonWidth(form)); };
    new WindowWidthWatcher(button, fit);
    // Sets the first width at once; the watcher keeps its own copy of the same closure.
    fit();
    return button;
}

std::vector<DropdownEntry> labelEntries(const std::vector<ChapterTopicModel>& rows)
{
    QStringList labels;
    for (const ChapterTopicModel& row : rows)
        labels << row.label;
    return dropdownEntries(labels);
}

} // namespace ulvo::dialog

/*
 * Builds the row of a file list and the upload field that uses it. PickedFile shows the names
 * handed in by the form: a press on the button or on a row's close icon only calls back, and the
 * form answers with setPickedFileNames. That call rebuilds all rows through buildRows when the
 * names differ, then refreshes the summary field and scrolls the list into view.
 */
#include "widget/inputField/picked_file.h"

#include "utils/extractFileNameFromS3URL.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

const QColor kRowGrey{0xEE, 0xEE, 0xEE};
const QColor kNameGrey{0x75, 0x75, 0x75};

} // namespace

FileRow makeFileRow(const QString& name, QWidget* parent)
{
    auto* box = new QWidget(parent);
    // The name lets the stylesheet address this box alone; a rule without a selector would also
    // reach the label and the button inside.
    box->setObjectName(QStringLiteral("pickedFileRow"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(QStringLiteral("#pickedFileRow { background: %1; border-radius: 4px; }")
                           .arg(style::cssColor(kRowGrey)));
    // The cleaned name is for display and the button's accessible name; callers keep the original
    // for their callbacks.
    const QString shown = withoutBidiControls(name);
    auto* label = new ElidedLabel(shown, 12, kNameGrey, 1, box);
    auto* remove = new QToolButton(box);
    remove->setIcon(QIcon(QStringLiteral(":/icons/close.svg")));
    remove->setIconSize(QSize(18, 18));
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setAccessibleName(QStringLiteral("Remove ") + shown);
    // Ignoring the icon's width hint leaves its width to the stretch factors below.
    remove->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(10, 6, 4, 6);
    line->setSpacing(0);
    // The factors 8 and 2 share what the margins leave: a box 314 wide loses 10 + 4, and the
    // remaining 300 splits into 240 for the name and 60 for the icon.
    line->addWidget(label, 8);
    line->addWidget(remove, 2);
    return {box, label, remove};
}

PickedFile::PickedFile(std::function<void()> onUpload, std::function<void(const QString&)> onRemove,
                       const QStringList& pickedFileNames, QWidget* parent)
    : QWidget(parent)
    , m_onUpload(std::move(onUpload))
    , m_onRemove(std::move(onRemove))
    , m_names(pickedFileNames)
    , m_field(new QLineEdit(this))
    , m_select(new QPushButton(QStringLiteral("Select Files"), this))
    , m_list(new QWidget(this))
    , m_listLayout(new QVBoxLayout(m_list))
{
    style::applySharedStyle(this);

    // Only a look: the field never takes text or focus, the button picks.
    m_field->setReadOnly(true);
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setContextMenuPolicy(Qt::NoContextMenu);
    m_field->setPlaceholderText(QStringLiteral("Files to upload"));
    m_field->setProperty("ulvoField", "line");
    m_field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    style::repolish(m_field);

    m_select->setMinimumSize(100, 54);
    m_select->setCursor(Qt::PointingHandCursor);
    m_select->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                           " border: none; border-radius: 4px;"
                                           " font-size: 14px; padding: 0px 16px; }")
                                .arg(style::cssColor(style::kAccentBlue)));
    connect(m_select, &QPushButton::clicked, this, [this] {
        if (m_onUpload)
            m_onUpload();
    });

    auto* pickRow = new QHBoxLayout;
    pickRow->setContentsMargins(0, 0, 0, 0);
    pickRow->setSpacing(10);
    pickRow->addWidget(m_field, 1);
    pickRow->addWidget(m_select);

    // As tall as its rows: the form around it scrolls.
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(6);
    // A fixed vertical policy holds the list at the height its layout asks for, so spare height
    // does not spread the rows apart.
    m_list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(pickRow);
    column->addWidget(m_list);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Called directly, since setPickedFileNames would find the names equal to m_names and build
    // nothing.
    buildRows();
}

void PickedFile::setPickedFileNames(const QStringList& pickedFileNames)
{
    if (pickedFileNames == m_names)
        return;
    m_names = pickedFileNames;
    buildRows();
}

void PickedFile::buildRows()
{
    // A row's own close icon may be the one whose press led here: delete it later.
    for (const FileRow& row : m_rows) {
        // Deletion waits for the event loop, so the old row leaves the layout and is hidden now;
        // otherwise it would still take up space beside the new rows.
        m_listLayout->removeWidget(row.box);
        row.box->hide();
        row.box->deleteLater();
    }
    m_rows.clear();

    for (const QString& name : m_names) {
        FileRow row = makeFileRow(name, m_list);
        // The name is captured by value because the callback may replace m_names while it runs.
        // Two picked files with the same name report the same text, so the form cannot tell from
        // it which row was pressed.
        connect(row.remove, &QToolButton::clicked, this, [this, name] {
            if (m_onRemove)
                m_onRemove(name);
        });
        m_listLayout->addWidget(row.box);
        m_rows.push_back(row);
    }
    // Hiding the empty list also drops the column's spacing of 10 beneath the pick row.
    m_list->setVisible(!m_rows.empty());
    m_list->adjustSize();
    updateGeometry();
    // The field says what is picked; the rows are brought into the form's view once laid out.
    m_field->setText(m_names.join(QStringLiteral(", ")));
    // Setting the text leaves the cursor at its end; moving it to 0 shows the first names when the
    // line is too long.
    m_field->setCursorPosition(0);
    if (m_rows.empty())
        return;
    // The call below runs later, when the list may already be gone; the guarded pointer is then
    // null.
    QPointer<QWidget> list(m_list);
    QMetaObject::invokeMethod(
        this,
        [list] {
            if (!list || !list->isVisible())
                return;
            // Walks up to the nearest enclosing scroll area and stops there; without one nothing
            // is scrolled.
            for (QWidget* w = list->parentWidget(); w; w = w->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(w)) {
                    area->ensureWidgetVisible(list, 0, 0);
                    return;
                }
        },
        Qt::QueuedConnection);
}

} // namespace ulvo

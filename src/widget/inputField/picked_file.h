#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class ElidedLabel;

// One row of a file list: a light grey box with the name in small grey text, cut with an
// ellipsis, on eight tenths of the width and a close icon on the other two tenths. The forms'
// lists of a class's existing files are drawn with it too.
struct FileRow {
    QWidget* box;
    ElidedLabel* name;
    QToolButton* remove;
};
FileRow makeFileRow(const QString& name, QWidget* parent);

// The picked-file list of the upload forms: a "Select Files" button beside an empty field, and
// one removable row per picked file. It holds no state of its own: the form gives it the names
// on every render and drops a file from its own state when a row's close icon is pressed.
class PickedFile : public QWidget {
    Q_OBJECT
public:
    PickedFile(std::function<void()> onUpload, std::function<void(const QString&)> onRemove,
               const QStringList& pickedFileNames, QWidget* parent = nullptr);

    // Shows exactly these names, one row each, in order; the rows are made anew only when the
    // names differ from those shown.
    void setPickedFileNames(const QStringList& pickedFileNames);
    QStringList pickedFileNames() const { return m_names; }

    QLineEdit* field() const { return m_field; }
    QPushButton* selectButton() const { return m_select; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    ElidedLabel* nameLabel(int row) const { return m_rows.at(row).name; }
    QToolButton* removeButton(int row) const { return m_rows.at(row).remove; }

private:
    void buildRows();

    std::function<void()> m_onUpload;
    std::function<void(const QString&)> m_onRemove;
    QStringList m_names;
    QLineEdit* m_field;
    QPushButton* m_select;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    std::vector<FileRow> m_rows;
};

} // namespace ulvo

#pragma once

#include "platform/file_chooser.h"

#include <QObject>

namespace ulvo {

// The file dialogs over QFileDialog::open (window-modal, never exec()).
class QtFileChooser : public FileChooser {
public:
    enum class Dialog {
        Native, // the host's own dialog where it has one
        Qt,     // Qt's widget dialog (tests, hosts without a native one)
    };
    explicit QtFileChooser(Dialog dialog = Dialog::Native)
        : m_dialog(dialog)
    {
    }

    QCoro::Task<FileChoice> choose(FileRequest request) override;

    // "PDF (*.pdf *.PDF)", one entry per filter.
    static QStringList nameFilters(const std::vector<FileFilter>& filters);

private:
    Dialog m_dialog;
};

namespace detail {

// Ends the wait for a dialog: when it finishes, or when it is destroyed first (its window
// closed) so that the waiting task does not hang.
class DialogWaiter : public QObject {
    Q_OBJECT
public:
    explicit DialogWaiter(QObject* dialog);
    int result() const { return m_result; }
    bool destroyed() const { return m_destroyed; }

signals:
    void done();

private:
    int m_result = 0;
    bool m_destroyed = false;
};

} // namespace detail

} // namespace ulvo

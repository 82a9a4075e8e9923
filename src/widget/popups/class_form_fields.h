#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QVBoxLayout;
class QWidget;

namespace ulvo {

class PickedFile;
class PreviousFileList;
class TextFieldDefault;
class TextFieldWithoutSuffix;

// The fields both class scheduling forms end with, in this order: the lecture number (shown, not
// edited), the agenda, the description, the picked files and the class's earlier files.
struct ClassFormFields {
    TextFieldDefault* lecture = nullptr;
    TextFieldWithoutSuffix* agenda = nullptr;
    TextFieldWithoutSuffix* description = nullptr;
    PickedFile* picked = nullptr;
    PreviousFileList* previous = nullptr;
};

// What the fields tell their form: typed text, the file buttons.
struct ClassFormFieldActions {
    std::function<void(const QString&)> agendaChanged;
    std::function<void(const QString&)> descriptionChanged;
    std::function<void()> pickFiles;
    std::function<void(const QString&)> removePicked;
    std::function<void(std::int64_t)> removePrevious;
};

// What the fields start with.
struct ClassFormFieldValues {
    QString lectureNo;
    QString agenda;
    QString description;
    QStringList pickedFilesName;
};

// Adds the fields to `fields`, made in `body`, then a stretch.
ClassFormFields addClassFormFields(QVBoxLayout* fields, QWidget* body,
                                   const ClassFormFieldValues& initial,
                                   ClassFormFieldActions actions);

} // namespace ulvo

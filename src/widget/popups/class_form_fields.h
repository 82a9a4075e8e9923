#pragma once

#include "base/action.h"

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

// The callbacks of a form that dispatches its own actions for the parts every class form shares
// (formstate's `Form`: Agenda, Description, RemovePicked, RemovePrevious).
template <typename Form>
ClassFormFieldActions classFormFieldActions(const std::function<void(const Action&)>& dispatch,
                                            std::function<void()> pickFiles)
{
    return {
        .agendaChanged = [dispatch](const QString& text) { dispatch(typename Form::Agenda{text}); },
        .descriptionChanged =
            [dispatch](const QString& text) { dispatch(typename Form::Description{text}); },
        .pickFiles = std::move(pickFiles),
        .removePicked =
            [dispatch](const QString& name) { dispatch(typename Form::RemovePicked{name}); },
        .removePrevious =
            [dispatch](std::int64_t id) { dispatch(typename Form::RemovePrevious{id}); }};
}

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

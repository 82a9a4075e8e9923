/*
 * Builds the shared tail of a class form in one pass and returns pointers to its widgets, so the
 * form can update them later. Each callback is moved out of the actions into the one widget that
 * uses it.
 */
#include "widget/popups/class_form_fields.h"

#include "widget/inputField/picked_file.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_withoutsuffix.h"

#include <QVBoxLayout>

namespace ulvo {

ClassFormFields addClassFormFields(QVBoxLayout* fields, QWidget* body,
                                   const ClassFormFieldValues& initial,
                                   ClassFormFieldActions actions)
{
    ClassFormFields out;
    out.lecture = new TextFieldDefault(initial.lectureNo, QString(), {}, QStringLiteral("Lecture"),
                                       false, body);
    fields->addWidget(out.lecture);
    out.agenda = new TextFieldWithoutSuffix(QString(), std::move(actions.agendaChanged),
                                            QStringLiteral("Agenda"), initial.agenda, body);
    out.description =
        new TextFieldWithoutSuffix(QString(), std::move(actions.descriptionChanged),
                                   QStringLiteral("Description"), initial.description, body);
    // Position follows the order of these calls, not the order in which the widgets were made.
    fields->addWidget(out.agenda);
    fields->addWidget(out.description);
    out.picked = new PickedFile(std::move(actions.pickFiles), std::move(actions.removePicked),
                                initial.pickedFilesName, body);
    fields->addWidget(out.picked);
    // Takes no files here; the form supplies the rows through setFiles() afterwards.
    out.previous = new PreviousFileList(std::move(actions.removePrevious), body);
    fields->addWidget(out.previous);
    fields->addStretch(1);
    return out;
}

} // namespace ulvo

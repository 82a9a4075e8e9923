#pragma once

#include "base/load_latest.h"
#include "base/record_identity.h"
#include "base/ui/base.h"
#include "utils/byte_count_text.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/class_form_fields.h"
#include "widget/popups/form_dialog.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace ulvo {

// A class form's day as the form writes a picked one ("yyyy-MM-dd"), from what it holds: a
// record's date-time shows its date (the UTC date when it names a zone). A text that does not
// read as a date is shown as it is.
QString shownClassDay(const QString& held);
// A class form's time as the form writes a picked one ("HH:mm"), from what it holds: a record's
// "HH:mm:ss" shows its hour and minute as written (a zone after it changes nothing). A text that
// does not read as a time is shown as it is.
QString shownClassTime(const QString& held);

// The dialog both class forms are (a live class's schedule, a solo class's room): the title with
// its close icon, the scrolling fields that start with the subject and end with the lecture
// number, the agenda, the description and the files, and the main button under them. A form adds
// its own fields between the subject and the lecture number and renders them; the shared parts
// render here. `State` is the form's local state; `Actions` (formstate's `Form`) names its
// actions for the shared parts.
template <typename State> class ClassScheduleForm : public StoreScreen<State> {
public:
    // The form's own loads: only the latest lecture number and topics may land.
    LoadGeneration& lectureNumberLoads() { return m_lectureNumberLoads; }
    LoadGeneration& topicLoads() { return m_topicLoads; }

    // The main button while a request runs: nothing.
    void defaultLoaderFunction() {}

    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }
    QScrollArea* content() const { return m_scroll; }
    Dropdown* subjectField() const { return m_subject; }
    TextFieldDefault* lectureField() const { return m_form.lecture; }
    TextFieldWithoutSuffix* agendaField() const { return m_form.agenda; }
    TextFieldWithoutSuffix* descriptionField() const { return m_form.description; }
    PickedFile* pickedFiles() const { return m_form.picked; }
    // One row per kept earlier file, in order.
    int previousFileCount() const { return m_form.previous->rowCount(); }
    QString previousFileName(int row) const { return m_form.previous->name(row); }
    QToolButton* previousFileRemove(int row) const { return m_form.previous->removeButton(row); }

protected:
    struct Top {
        QString title;
        int spacing = 16;
        std::vector<ChapterTopicModel> subjects;
        std::function<void(const QString&)> onSubject;
    };

    explicit ClassScheduleForm(const State& initial, QWidget* parent = nullptr)
        : StoreScreen<State>(parent)
        , m_shownPrevious(initial.previousFiles)
    {
    }

    // The title, the fields' area and the subject; the form adds its own fields to fields().
    void buildTop(const State& initial, Top top)
    {
        style::applySharedStyle(this);
        m_column = dialog::formColumn(this);
        const dialog::FormTitle title = dialog::addFormTitle(m_column, top.title, this);
        m_title = title.title;
        m_close = title.close;
        const dialog::FormFields form =
            dialog::addFormFields(m_column, QSize(500, 700), top.spacing, this);
        m_scroll = form.scroll;
        m_body = form.body;
        m_fields = form.fields;
        m_subject =
            new Dropdown(dialog::labelEntries(top.subjects), initial.selectedSubject, QString(),
                         std::move(top.onSubject), QStringLiteral("Select Subject..."), m_body);
        m_fields->addWidget(m_subject);
    }

    // The shared fields after the form's own, then the main button: a press runs `onPress`
    // unless a request runs.
    template <typename Actions>
    void buildBottom(const State& initial, const QString& buttonLabel,
                     std::function<void()> onPress, std::function<void()> uploadFile)
    {
        m_form = addClassFormFields(
            m_fields, m_body,
            {initial.lectureNo, initial.agenda, initial.description, initial.pickedFilesName},
            classFormFieldActions<Actions>([this](const Action& action) { dispatch(action); },
                                           std::move(uploadFile)));
        m_button = dialog::addFormButton(m_column, buttonLabel, this);
        QObject::connect(m_button, &QPushButton::clicked, this,
                         [this, onPress = std::move(onPress)] {
                             if (m_button->isLoading())
                                 defaultLoaderFunction();
                             else
                                 onPress();
                         });
        render(initial);
        // render() redraws the earlier files only when they change: the first rows are made here.
        m_form.previous->setFiles(initial.previousFiles);
    }

    void attach(const std::shared_ptr<Store<State>>& store) override
    {
        connectStore(
            store, this, [](const State& s) -> const auto& { return s; },
            [this](const State& s) { render(s); });
    }

    void dispatch(const Action& action) { baseDispatch<State>(this, action); }

    // The whole form from the state: the form's own fields, then renderShared().
    virtual void render(const State& s) = 0;

    void renderShared(const State& s)
    {
        m_subject->setSelectedValue(s.selectedSubject);
        m_subject->setErrorText(s.selectedSubjectError);
        // The field takes its text once: the number is set here on every render.
        if (m_form.lecture->lineEdit()->text() != s.lectureNo)
            m_form.lecture->lineEdit()->setText(s.lectureNo);
        m_form.agenda->setErrorText(s.agendaError);
        m_form.description->setErrorText(s.descriptionError);
        m_form.picked->setPickedFileNames(s.pickedFilesName);
        if (!(s.previousFiles == m_shownPrevious)) {
            m_shownPrevious = s.previousFiles;
            m_form.previous->setFiles(s.previousFiles);
        }
        m_button->setLoading(s.isClassLoading);
        m_button->setShare(s.isClassLoading ? shareText(s.uploadProgress, 100) : QString());
    }

    QWidget* body() const { return m_body; }
    QVBoxLayout* fields() const { return m_fields; }
    ProgressButton* formButton() const { return m_button; }

private:
    LoadGeneration m_lectureNumberLoads;
    LoadGeneration m_topicLoads;
    RecList<LiveClassRoomFile> m_shownPrevious;

    QVBoxLayout* m_column = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_fields = nullptr;
    Dropdown* m_subject = nullptr;
    ClassFormFields m_form;
    ProgressButton* m_button = nullptr;
};

} // namespace ulvo

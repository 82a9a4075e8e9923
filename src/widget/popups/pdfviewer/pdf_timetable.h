#pragma once

#include "apiservices/models/calendar/timetable_response_model.h"
#include "widget/popups/pdfviewer/pdf_document_view.h"

class QToolButton;

namespace ulvo {

// One timetable in the timetable dialog; a teacher also gets its delete button.
class PdfTimeTable : public PdfDocumentView {
    Q_OBJECT
public:
    explicit PdfTimeTable(TimeTableDataModel timetable, QWidget* parent = nullptr);

    const TimeTableDataModel& timetable() const { return m_timetable; }
    // Null unless a teacher is signed in.
    QToolButton* deleteButton() const { return m_delete; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    TimeTableDataModel m_timetable;
    QToolButton* m_delete = nullptr;
};

} // namespace ulvo

#pragma once

#include "widget/inputField/dropdown.h"
#include "widget/inputField/question_option.h"
#include "widget/inputField/textfield.h"
#include "widget/popups/questionGenerate/question_generate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ulvo::test {

// Drives the question composer and the option control as a user does.

inline void settleWidgets()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Clicks the row with that label on its indicator.
inline void clickRow(QuestionOption* control, const QString& label)
{
    ASSERT_TRUE(control);
    for (QAbstractButton* row : control->rows()) {
        if (row->text() == label) {
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(8, row->height() / 2));
            return;
        }
    }
    FAIL() << "no row " << label.toStdString();
}

// Picks the question type with that label from the drop-down's list.
inline void chooseType(QuestionGenerate* dialog, const QString& label)
{
    QComboBox* box = dialog->typeField()->comboBox();
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    for (int row = 0; row < box->count(); ++row) {
        if (box->itemText(row) == label) {
            const QRect rect = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
            settleWidgets();
            return;
        }
    }
    FAIL() << "no type " << label.toStdString();
}

// Replaces the field's text by typing.
inline void retype(TextFieldDefault* field, const QString& text)
{
    ASSERT_TRUE(field);
    QLineEdit* edit = field->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    settleWidgets();
}

inline void pressSend(QuestionGenerate* dialog)
{
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    settleWidgets();
}

} // namespace ulvo::test

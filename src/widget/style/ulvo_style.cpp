#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace ulvo::style {

QString cssColor(const QColor& c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

namespace {

// The one style sheet of the application. A style sheet set on a widget costs that widget and
// each of its children a parse and a style of their own; with hundreds of cards on a page that
// is most of the page's time and memory. So:
//   - a new look goes here, as a rule on a role: QFrame[ulvoRole="myCard"] { ... };
//   - the widget sets the property (setProperty("ulvoRole", "myCard")) and calls
//     applySharedStyle(this), never setStyleSheet;
//   - a card builds only what it shows, and draws what is plain (texts, fills) itself.
// Borders and paddings add up to the same inner space in every state, so the text does not
// jump when the outline gets wider on focus.
QString buildSheet()
{
    const QString grey = cssColor(kOutlineGrey);
    const QString blue = cssColor(kFocusBlue);
    const QString red = cssColor(kErrorRed);
    const QString dark = cssColor(kDarkGrey);
    const QString accent = cssColor(kAccentBlue);
    const QString panel = cssColor(kPanelBlue);
    return QStringLiteral(R"(
QLineEdit[ulvoField="line"] {
    background: white; color: %4; font-size: 16px;
    border: 1px solid %1; border-radius: 4px; padding: 13px;
}
QLineEdit[ulvoField="line"]:focus { border: 2px solid %2; padding: 12px; }
QLineEdit[ulvoField="line"][ulvoError="true"] { border: 1px solid %3; padding: 13px; }
QLineEdit[ulvoField="line"][ulvoError="true"]:focus { border: 2px solid %3; padding: 12px; }
QLineEdit[ulvoField="line"]:disabled { color: %1; }

QTextEdit[ulvoField="multi"] {
    background: white; color: %4; font-size: 16px;
    border: 1px solid %1; border-radius: 4px; padding: 11px 7px;
}
QTextEdit[ulvoField="multi"][ulvoError="true"] { border-color: %3; }
QTextEdit[ulvoField="multi"] QScrollBar:vertical { width: 6px; background: transparent; border: none; }
QTextEdit[ulvoField="multi"] QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 16px; }
QTextEdit[ulvoField="multi"] QScrollBar::add-line:vertical,
QTextEdit[ulvoField="multi"] QScrollBar::sub-line:vertical { height: 0px; border: none; }
QTextEdit[ulvoField="multi"] QScrollBar::add-page:vertical,
QTextEdit[ulvoField="multi"] QScrollBar::sub-page:vertical { background: transparent; }

QComboBox[ulvoField="choice"] {
    background: white; color: %4; font-size: 16px;
    border: 1px solid %1; border-radius: 4px; padding: 11px 7px;
}
QComboBox[ulvoField="choice"]:focus { border-color: %2; }
QComboBox[ulvoField="choice"][ulvoError="true"] { border-color: %3; }
QComboBox[ulvoField="choice"]:disabled { color: %1; }
QComboBox[ulvoField="choice"]::drop-down { border: none; width: 28px; }
QComboBox[ulvoField="choice"]::down-arrow { image: url(:/icons/arrow_drop_down.svg); width: 20px; height: 20px; }
QComboBox[ulvoField="choice"] QAbstractItemView {
    background: white; color: %4; font-size: 16px; border: 1px solid %1;
    selection-background-color: rgba(0, 0, 0, 20); selection-color: %4;
}

QLabel[ulvoRole="error"] { color: %3; font-size: 12px; padding-left: 12px; }

QLineEdit[ulvoField="search"] {
    background: white; color: %4; font-size: 16px;
    border: none; border-radius: 14px; padding: 0px 16px 0px 4px; min-height: 44px;
}

QFrame[ulvoRole="card"] { background: white; border: none; border-radius: 16px; }
QPushButton[ulvoRole="textButton"],
QPushButton[ulvoRole="textButton"]:hover,
QPushButton[ulvoRole="textButton"]:pressed {
    background: transparent; border: none; color: %5;
    font-size: 14px; font-weight: 600; padding: 4px 8px;
}
QPushButton[ulvoRole="highlightTextButton"] {
    background: transparent; border: none; border-radius: 4px; color: %5;
    font-size: 14px; font-weight: 600; padding: 4px 8px;
}
QPushButton[ulvoRole="highlightTextButton"]:hover { background: rgba(60, 141, 188, 20); }
QPushButton[ulvoRole="highlightTextButton"]:pressed { background: rgba(60, 141, 188, 48); }

QFrame[ulvoRole="panel"] { background: %6; border: none; border-radius: 16px; }
QPushButton[ulvoRole="linkButton"],
QPushButton[ulvoRole="linkButton"]:hover,
QPushButton[ulvoRole="linkButton"]:pressed {
    background: transparent; border: none; color: black; font-size: 14px; padding: 4px 8px;
}
QPushButton[ulvoRole="inkLinkButton"],
QPushButton[ulvoRole="inkLinkButton"]:hover,
QPushButton[ulvoRole="inkLinkButton"]:pressed {
    background: transparent; border: none; color: #2C3329; font-size: 14px; padding: 4px 8px;
}
)")
        .arg(grey, blue, red, dark, accent, panel);
}

} // namespace

const QString& sharedStyleSheet()
{
    static const QString sheet = buildSheet();
    return sheet;
}

void installApplicationStyle(QApplication& app)
{
    // Set once: the application then holds this very text (same data), checked cheaply.
    const QString current = app.styleSheet();
    if (current.constData() != sharedStyleSheet().constData() && current != sharedStyleSheet())
        app.setStyleSheet(sharedStyleSheet());
}

void applySharedStyle(QWidget*)
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        installApplicationStyle(*app);
}

void makeContentPanel(QWidget* frame)
{
    frame->setProperty("ulvoRole", "panel");
    frame->setAttribute(Qt::WA_StyledBackground);
    applySharedStyle(frame);
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace ulvo::style

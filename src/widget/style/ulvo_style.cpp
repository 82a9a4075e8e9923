#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOption>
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

// The shared style sheet of the form controls. A style sheet anywhere above a widget (on the
// application too) hands that widget to Qt's style sheet style, which costs each widget tens of
// microseconds and kilobytes, whether a rule matches it or not: a page of a thousand cards paid
// most of its time and memory there. So the sheet is set on the controls that need it (see
// applySharedStyle), and the plain looks that pages repeat by the hundred (cards, panels, text
// buttons) are drawn by the application's style below, by their ulvoRole. The sheet keeps those
// rules too, for cards and buttons that sit inside a styled control or dialog: same look.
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

namespace {

constexpr int kCornerRadius = 16;

struct ButtonLook {
    QColor text;
    bool semiBold = false;
    bool highlights = false; // a tinted background under the pointer and while pressed
};

// The look of a push button by its role; none for a button of another role.
const ButtonLook* buttonLook(const QWidget* widget)
{
    if (!widget || !qobject_cast<const QPushButton*>(widget))
        return nullptr;
    const QVariant role = widget->property("ulvoRole");
    if (!role.isValid())
        return nullptr;
    static const ButtonLook textButton{kAccentBlue, true, false};
    static const ButtonLook highlightTextButton{kAccentBlue, true, true};
    static const ButtonLook linkButton{Qt::black, false, false};
    static const ButtonLook inkLinkButton{QColor(0x2C, 0x33, 0x29), false, false};
    const QString name = role.toString();
    if (name == QLatin1String("textButton"))
        return &textButton;
    if (name == QLatin1String("highlightTextButton"))
        return &highlightTextButton;
    if (name == QLatin1String("linkButton"))
        return &linkButton;
    if (name == QLatin1String("inkLinkButton"))
        return &inkLinkButton;
    return nullptr;
}

// The fill of a card or panel; invalid for any other widget.
QColor backgroundOf(const QWidget* widget)
{
    if (!widget)
        return {};
    const QVariant role = widget->property("ulvoRole");
    if (!role.isValid())
        return {};
    const QString name = role.toString();
    if (name == QLatin1String("card"))
        return Qt::white;
    if (name == QLatin1String("panel"))
        return kPanelBlue;
    return {};
}

// Text buttons: no frame, 8 px beside and 4 px above and below the text, the role's colour and
// 14-px font. Cards and panels: a fill with corners of 16. Everything else as the base style.
class LookStyle : public QProxyStyle {
public:
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // A scrolling area (a card strip, a page, a chart) shows no focus: Tab goes to the
        // controls inside it, and it scrolls to the one that takes the focus.
        if ((qobject_cast<QScrollArea*>(widget) || qobject_cast<QGraphicsView*>(widget)) &&
            (widget->focusPolicy() & Qt::TabFocus))
            widget->setFocusPolicy(Qt::ClickFocus);
        const ButtonLook* look = buttonLook(widget);
        if (!look)
            return;
        QFont font = widget->font();
        font.setPixelSize(14);
        if (look->semiBold)
            font.setWeight(QFont::DemiBold);
        widget->setFont(font);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::ButtonText, look->text);
        widget->setPalette(palette);
        if (look->highlights)
            widget->setAttribute(Qt::WA_Hover);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_Widget) {
            const QColor fill = backgroundOf(widget);
            if (fill.isValid()) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setPen(Qt::NoPen);
                painter->setBrush(fill);
                painter->drawRoundedRect(QRectF(option->rect), kCornerRadius, kCornerRadius);
                painter->restore();
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const ButtonLook* look = element == CE_PushButton && button ? buttonLook(widget) : nullptr;
        if (!look) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        if (look->highlights) {
            const QColor tint = (option->state & State_Sunken)      ? QColor(60, 141, 188, 48)
                                : (option->state & State_MouseOver) ? QColor(60, 141, 188, 20)
                                                                    : QColor();
            if (tint.isValid()) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setPen(Qt::NoPen);
                painter->setBrush(tint);
                painter->drawRoundedRect(QRectF(option->rect), 4, 4);
                painter->restore();
            }
        }
        QStyleOptionButton label(*button);
        label.rect = option->rect.adjusted(8, 4, -8, -4);
        label.palette.setColor(QPalette::ButtonText, look->text);
        label.state &= ~(State_Sunken | State_On); // the text stays in place while pressed
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (option->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.rect = proxy()->subElementRect(SE_PushButtonFocusRect, option, widget);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        if (type == CT_PushButton && buttonLook(widget))
            return contents + QSize(16, 8);
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }
};

} // namespace

void installApplicationStyle(QApplication& app)
{
    if (!dynamic_cast<LookStyle*>(QApplication::style()))
        app.setStyle(new LookStyle);
}

void applySharedStyle(QWidget* widget)
{
    widget->setStyleSheet(sharedStyleSheet());
}

void makeCard(QWidget* frame)
{
    frame->setProperty("ulvoRole", "card");
    frame->setAttribute(Qt::WA_StyledBackground);
}

void makeContentPanel(QWidget* frame)
{
    frame->setProperty("ulvoRole", "panel");
    frame->setAttribute(Qt::WA_StyledBackground);
}

void fillWithPanelColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kPanelBlue);
    palette.setColor(QPalette::Base, kPanelBlue);
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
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

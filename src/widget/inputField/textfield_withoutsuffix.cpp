/*
 * Keeps a plain-text edit as tall as its text within a line limit and reports changed text. Edits
 * reach onTextChanged for the callback, while changes of the document's size reach fitHeight,
 * which sets a new fixed height.
 */
#include "widget/inputField/textfield_withoutsuffix.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace ulvo {

TextFieldWithoutSuffix::TextFieldWithoutSuffix(const QString& errorText, TextCallback onChange,
                                               const QString& hint, const QString& text,
                                               QWidget* parent)
    : FieldFrame(parent)
    , m_edit(new QTextEdit(this))
    , m_onChange(std::move(onChange))
    , m_reported(text)
{
    m_edit->setAcceptRichText(false);
    // Set before textChanged is connected, so the starting text is not reported as an edit.
    m_edit->setPlainText(text);
    m_edit->setPlaceholderText(hint);
    m_edit->setTabChangesFocus(true);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->document()->setDocumentMargin(1);
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEditor(m_edit, "multi");
    setErrorText(errorText);
    connect(m_edit, &QTextEdit::textChanged, this, &TextFieldWithoutSuffix::onTextChanged);
    // Edits and new widths (which wrap the text anew) both end in a new document size.
    connect(m_edit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
            this, &TextFieldWithoutSuffix::fitHeight);
    // The text was set before the connection above, so the first height is set by hand.
    fitHeight();
}

void TextFieldWithoutSuffix::onTextChanged()
{
    const QString now = m_edit->toPlainText();
    // textChanged also fires when only formatting changes, so the text itself is compared.
    if (now == m_reported)
        return;
    m_reported = now;
    if (m_onChange)
        m_onChange(now);
}

void TextFieldWithoutSuffix::fitHeight()
{
    QTextDocument* doc = m_edit->document();
    const qreal margin = doc->documentMargin();
    const int lineHeight = QFontMetrics(m_edit->font()).lineSpacing();
    const qreal content = doc->size().height() - 2 * margin;
    // With a line height of 20, a content height of 40.1 gives 2.005; taking off 0.01 keeps it at
    // 2 lines where ceil alone would make 3. An empty document still gets one line.
    const int lines =
        std::clamp(static_cast<int>(std::ceil(content / lineHeight - 0.01)), 1, kMaxVisibleLines);
    m_edit->ensurePolished();
    const int chrome = 2 * m_edit->frameWidth();
    const int wanted = lines * lineHeight + static_cast<int>(std::ceil(2 * margin)) + chrome;
    if (m_edit->height() != wanted)
        m_edit->setFixedHeight(wanted);
}

} // namespace ulvo

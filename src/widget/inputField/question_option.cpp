/*
 * Offers the answer rows of a question: check boxes for a poll, radio buttons for mcq and tf, or a
 * message when the type or the count does not fit. The constructor and setOptions store type,
 * count and labels and then call rebuild, which makes the rows anew from them. The answers live
 * outside the rows, in m_checkboxValues, m_ticked and m_chosen, so a rebuild can restore them.
 * User changes go through onTick or onRadio, which update that state before calling back.
 */
#include "widget/inputField/question_option.h"

#include "widget/style/ulvo_style.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

const QString kPoll = QStringLiteral("poll");
const QString kMcq = QStringLiteral("mcq");
const QString kTrueFalse = QStringLiteral("tf");

QString tooManyOptions()
{
    return QStringLiteral("Options should we less then 10");
}

QString invalidType()
{
    return QStringLiteral("Invalid question type");
}

void styleRow(QAbstractButton* row)
{
    QFont f = row->font();
    f.setPixelSize(14);
    row->setFont(f);
    row->setCursor(Qt::PointingHandCursor);
}

} // namespace

// Counts up from the letter A: 3 gives A, B, C. A count below 1 gives an empty list, and one above
// kMaxRows gives the single entry "No option".
QStringList optionLetters(std::int64_t noOfOptions)
{
    if (noOfOptions < 1)
        return {};
    if (noOfOptions > QuestionOption::kMaxRows)
        return {QStringLiteral("No option")};
    QStringList letters;
    for (std::int64_t i = 0; i < noOfOptions; ++i)
        letters << QString(QChar(static_cast<char16_t>(u'A' + i)));
    return letters;
}

QStringList trueFalseLabels()
{
    return {QStringLiteral("true"), QStringLiteral("false")};
}

// The count matters for poll and mcq alone; tf has its two fixed labels whatever the count, and an
// unknown type gives none.
QStringList optionLabels(const QString& type, std::int64_t noOfOptions)
{
    if (type == kPoll || type == kMcq)
        return optionLetters(noOfOptions);
    if (type == kTrueFalse)
        return trueFalseLabels();
    return {};
}

QuestionOption::QuestionOption(const QString& type, std::int64_t noOfOptions,
                               const QStringList& labels, AnswersCallback onChange, QWidget* parent)
    : QWidget(parent)
    , m_type(type)
    , m_noOfOptions(noOfOptions)
    , m_labels(labels)
    , m_onChange(std::move(onChange))
    , m_column(new QVBoxLayout(this))
    , m_message(new QLabel(this))
    , m_radios(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("QuestionOption"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(4);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(
        QStringLiteral("font-size: 14px; color: %1;").arg(style::cssColor(style::kDarkGrey)));
    m_message->hide();
    m_column->addWidget(m_message);
    m_radios->setExclusive(true);
    // Clamping comes before the cast, because a negative count would turn into a huge size: -1
    // becomes 0 flags.
    m_checkboxValues.assign(
        static_cast<std::size_t>(std::clamp<std::int64_t>(noOfOptions, 0, kMaxRows)), false);
    rebuild();
}

void QuestionOption::setOptions(const QString& type, std::int64_t noOfOptions,
                                const QStringList& labels)
{
    const bool typeChanged = type != m_type;
    const bool countChanged = noOfOptions != m_noOfOptions;
    if (!typeChanged && !countChanged && labels == m_labels)
        return;
    // A new type or count makes the old answers meaningless, so they are dropped. When only the
    // labels change, ticks return by row position and the radio choice by its label.
    if (typeChanged || countChanged) {
        m_checkboxValues.assign(
            static_cast<std::size_t>(std::clamp<std::int64_t>(noOfOptions, 0, kMaxRows)), false);
        m_ticked.clear();
        m_chosen.clear();
    }
    m_type = type;
    m_noOfOptions = noOfOptions;
    m_labels = labels;
    rebuild();
}

QStringList QuestionOption::rowLabels() const
{
    QStringList out;
    for (const QAbstractButton* row : m_rows)
        out << row->text();
    return out;
}

QString QuestionOption::message() const
{
    // isHidden reports an explicit hide, so the message can be read even before the parent window
    // is shown.
    return m_message->isHidden() ? QString() : m_message->text();
}

void QuestionOption::clearRows()
{
    for (QAbstractButton* row : m_rows) {
        // The row lives on until the event loop deletes it, so it leaves the group now and cannot
        // take part in the exclusivity of the new radios.
        m_radios->removeButton(row);
        row->hide();
        row->deleteLater(); // a row may be the one whose signal led here
    }
    m_rows.clear();
}

void QuestionOption::rebuild()
{
    clearRows();
    const bool letters = m_type == kPoll || m_type == kMcq;
    if (!letters && m_type != kTrueFalse) {
        m_message->setText(invalidType());
        m_message->setAlignment(Qt::AlignCenter);
        m_message->show();
        return;
    }
    // The limit does not apply to tf, which ignores the count.
    if (letters && m_noOfOptions > kMaxRows) {
        m_message->setText(tooManyOptions());
        m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_message->show();
        return;
    }
    m_message->hide();

    QStringList shown;
    if (letters) {
        // Neither the count nor the labels may be overrun: a count of 4 with two labels gives 2
        // rows, and a count of -1 gives none.
        const auto count = std::min<std::int64_t>(std::max<std::int64_t>(m_noOfOptions, 0),
                                                  static_cast<std::int64_t>(m_labels.size()));
        shown = m_labels.mid(0, static_cast<qsizetype>(count));
    } else {
        shown = trueFalseLabels();
    }

    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString label = shown.at(i);
        QAbstractButton* row = nullptr;
        if (m_type == kPoll) {
            auto* box = new QCheckBox(label, this);
            const auto index = static_cast<std::size_t>(i);
            // The saved tick is restored before the signal is connected, so a rebuild does not
            // report it as a user's change.
            box->setChecked(index < m_checkboxValues.size() && m_checkboxValues[index]);
            connect(box, &QCheckBox::toggled, this,
                    [this, index, label](bool ticked) { onTick(index, label, ticked); });
            row = box;
        } else {
            auto* radio = new QRadioButton(label, this);
            m_radios->addButton(radio);
            // An empty m_chosen means no choice yet, so a row with an empty label is not
            // preselected. As with the boxes, this precedes the connection.
            radio->setChecked(!m_chosen.isEmpty() && label == m_chosen);
            connect(radio, &QRadioButton::toggled, this, [this, label](bool on) {
                // A new choice toggles two radios, the old one off and the new one on; only the
                // latter is reported.
                if (on)
                    onRadio(label);
            });
            row = radio;
        }
        styleRow(row);
        m_column->addWidget(row);
        m_rows.push_back(row);
    }
}

void QuestionOption::onRadio(const QString& label)
{
    m_chosen = label;
    if (m_onChange)
        m_onChange(QStringList{label});
}

void QuestionOption::onTick(std::size_t row, const QString& label, bool ticked)
{
    if (row < m_checkboxValues.size())
        m_checkboxValues[row] = ticked;
    // Removing before adding keeps a label from appearing twice. The answers stand in the order of
    // ticking, not of the rows: ticking C and then A reports C, A, and unticking C leaves A.
    m_ticked.removeAll(label);
    if (ticked)
        m_ticked << label;
    if (m_onChange)
        m_onChange(m_ticked);
}

} // namespace ulvo

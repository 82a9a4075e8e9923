/*
 * Maps a live class's status and the viewer's role to a label, colours and an enabled state, and
 * builds a button from them. The static lookups hold the whole mapping, so it can be asked without
 * a button. The constructor applies it once and the status has no setter: a changed status needs a
 * new button.
 */
#include "widget/button/join_class_btn.h"

#include "widget/style/ulvo_style.h"

namespace ulvo {

namespace {

// Statuses are compared exactly, case included: "ongoing" counts as unknown.
const QString kScheduled = QStringLiteral("SCHEDULED");
const QString kOngoing = QStringLiteral("ONGOING");
const QString kNotStarted = QStringLiteral("NOT_STARTED");
const QString kFinished = QStringLiteral("FINISHED");
const QString kNotConducted = QStringLiteral("NOT_CONDUCTED");

const QColor kLabelGrey{0x6B, 0x68, 0x70};

} // namespace

QString JoinClassBtn::labelFor(const QString& status, bool isTeacher)
{
    if (status == kScheduled)
        return isTeacher ? QStringLiteral("Start") : QStringLiteral("Join Class");
    if (status == kOngoing)
        return QStringLiteral("Ongoing");
    if (status == kNotStarted)
        return isTeacher ? QStringLiteral("Start") : QStringLiteral("Not Started");
    if (status == kFinished)
        return QStringLiteral("View Recording");
    if (status == kNotConducted)
        return QStringLiteral("Not Conducted");
    return {};
}

JoinClassBtn::Colours JoinClassBtn::coloursFor(const QString& status)
{
    if (status == kOngoing)
        return {QColor(0xC1, 0xE3, 0xB6), kLabelGrey};
    if (status == kFinished)
        return {QColor(0xE8, 0xE8, 0xE8), kLabelGrey};
    if (status == kNotConducted)
        return {QColor(0xC4, 0xC4, 0xC4), kLabelGrey};
    // Scheduled, not started and unknown statuses share the accent look; an unknown one has an
    // empty label on it.
    return {style::kAccentBlue, Qt::white};
}

bool JoinClassBtn::isEnabledFor(const QString& status)
{
    return status != kNotConducted;
}

// The base class is built before the members, so labelFor still reads the status before it is
// moved into m_status. The body must use m_status, as the parameter has been moved from by then.
JoinClassBtn::JoinClassBtn(QString status, bool isTeacher, std::function<void()> onTap,
                           QWidget* parent)
    : QPushButton(labelFor(status, isTeacher), parent)
    , m_status(std::move(status))
    , m_isTeacher(isTeacher)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("JoinClassBtn"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEnabled(isEnabledFor(m_status));
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const Colours c = colours();
    // The disabled look keeps the status colours: grey already says "not possible".
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                 "border-radius: 6px; padding: 6px 8px; font-size: 13px; "
                                 "font-weight: 600; }"
                                 "QPushButton:pressed { background: %3; }")
                      .arg(style::cssColor(c.background), style::cssColor(c.label),
                           style::cssColor(c.background.darker(110))));
    connect(this, &QPushButton::clicked, this, [this] {
        // A copy: the action may navigate away and delete this button while it runs.
        const auto onTap = m_onTap;
        // Without an action a tap does nothing; calling an empty std::function would throw.
        if (onTap)
            onTap();
    });
}

} // namespace ulvo

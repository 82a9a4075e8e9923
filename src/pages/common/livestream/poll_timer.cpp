/*
 * Shows the details of a poll with its countdown and a button that asks for more time. attach()
 * subscribes to the poll data, and a change there makes render() replace the whole content. The
 * countdown label has its own subscription to the timer value, so a tick changes one text and
 * leaves the rest standing. The details sit in a custom layout that chooses two columns or one
 * from the size hints of its items.
 */
#include "pages/common/livestream/poll_timer.h"

#include "pages/common/livestream/widget/live_colors.h"
#include "socket/mainsocket.h"
#include "socket/redux/poll_timer_redux.h"
#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ulvo {

namespace {

QLabel* pollLabel(const QString& text, const QString& css, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps markup characters in a value, such as the question type, from being read as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(css);
    return label;
}

constexpr int kDetailGap = 16;
constexpr int kAddTimeWidth = 200;

// The poll's details two a row, spread across the width, while every pair fits side by side
// with a gap between them; one a row in a narrower column, so that no label is cut or runs
// into its neighbour.
class PollDetailRows : public QLayout {
public:
    explicit PollDetailRows(QWidget* parent)
        : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
    }
    ~PollDetailRows() override
    {
        // Deletes the layout items, which the layout owns; the widgets behind them belong to their
        // parent widget. The loop ends when takeAt(0) returns null on the empty list.
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.push_back(item); }
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override
    {
        // Null past the end is relied on here too: the lookups of i + 1 use it to detect a last
        // row with a single item.
        return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override
    {
        if (index < 0 || index >= count())
            return nullptr;
        QLayoutItem* item = m_items[static_cast<std::size_t>(index)];
        m_items.erase(m_items.begin() + index);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // With four details of height 50 this gives 100 while the pairs fit and 200 when they are
        // stacked.
        const int perRow = pairsFit(width) ? 2 : 1;
        int height = 0;
        for (int i = 0; i < count(); i += perRow)
            height += rowHeight(i, perRow);
        return height;
    }
    QSize sizeHint() const override
    {
        // The widest pair sets the preferred width, so at that width the two-column form fits.
        int width = 0;
        for (int i = 0; i < count(); i += 2)
            width = std::max(width, pairWidth(i));
        return {width, heightForWidth(width)};
    }
    QSize minimumSize() const override
    {
        // The widest single item is the limit. Its own pair needs at least the gap more, so with a
        // full set of pairs the height returned here is that of the stacked form.
        int width = 0;
        for (QLayoutItem* item : m_items)
            width = std::max(width, item->sizeHint().width());
        return {width, heightForWidth(width)};
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        const int perRow = pairsFit(rect.width()) ? 2 : 1;
        int y = rect.y();
        for (int i = 0; i < count(); i += perRow) {
            const int h = rowHeight(i, perRow);
            QLayoutItem* left = m_items[static_cast<std::size_t>(i)];
            if (perRow == 1) {
                left->setGeometry(QRect(rect.x(), y, rect.width(), h));
            } else {
                const int lw = left->sizeHint().width();
                left->setGeometry(QRect(rect.x(), y, lw, h));
                if (QLayoutItem* right = itemAt(i + 1)) {
                    const int rw = right->sizeHint().width();
                    // QRect::right() is x + width - 1, hence the + 1. In a rect from 0 with width
                    // 300, an item 110 wide starts at 190 and ends flush with the edge.
                    right->setGeometry(QRect(rect.right() + 1 - rw, y, rw, h));
                }
            }
            y += h;
        }
    }

private:
    int pairWidth(int i) const
    {
        // Items of 90 and 110 need 90 + 16 + 110 = 216 pixels; a last item without a partner needs
        // just its own width.
        int width = m_items[static_cast<std::size_t>(i)]->sizeHint().width();
        if (QLayoutItem* right = itemAt(i + 1))
            width += kDetailGap + right->sizeHint().width();
        return width;
    }
    bool pairsFit(int width) const
    {
        // One pair that is too wide stacks all the rows, so the columns do not change from row to
        // row. heightForWidth() and setGeometry() both ask here and so agree on the form.
        for (int i = 0; i < count(); i += 2)
            if (pairWidth(i) > width)
                return false;
        return true;
    }
    int rowHeight(int i, int perRow) const
    {
        int h = m_items[static_cast<std::size_t>(i)]->sizeHint().height();
        if (perRow == 2)
            if (QLayoutItem* right = itemAt(i + 1))
                h = std::max(h, right->sizeHint().height());
        return h;
    }

    std::vector<QLayoutItem*> m_items;
};

} // namespace

PollDetailItem::PollDetailItem(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent)
    , m_label(pollLabel(label, QStringLiteral("font-size: 12px; font-weight: bold;"), this))
    , m_value(pollLabel(value, QStringLiteral("font-size: 14px; font-weight: 500;"), this))
{
    setObjectName(QStringLiteral("PollDetailItem"));
    setFixedHeight(50);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_label);
    column->addWidget(m_value);
    column->addStretch(1);
}

QString PollDetailItem::label() const
{
    return m_label->text();
}

QString PollDetailItem::value() const
{
    return m_value->text();
}

PollTimer::PollTimer(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("PollTimer"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void PollTimer::attach(const std::shared_ptr<AppStore>& store)
{
    // Set before subscribing, because render() builds the countdown label, which takes the store
    // from m_store.
    m_store = store;
    connectStore(
        store, this, [](const AppState& s) -> const auto& { return s.chatWidgetAppState.pollData; },
        [this](const PollDataPtr& poll) { render(poll); });
}

void PollTimer::render(const PollDataPtr& poll)
{
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater(); // its button may be the one whose press led here
    }
    // These pointed into the old content. The "No data" branch does not set them again, so
    // timerText() would otherwise still read the outgoing label.
    m_timerText = nullptr;
    m_addTime = nullptr;
    auto* content = new QWidget(this);
    // Assigned before the builders below run, since they use m_content as the parent of what they
    // create.
    m_content = content;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(live::kColumnInset, 0, live::kColumnInset, 0);
    column->setSpacing(0);
    // A poll without correct answers is treated like no poll, the same condition as in
    // MiddleWidget.
    if (!poll || poll->correctAnswers.isEmpty()) {
        m_head = pollLabel(QStringLiteral("No data"), QStringLiteral("font-size: 14px;"), content);
        column->addWidget(m_head);
    } else {
        m_head = pollLabel(QStringLiteral("Poll/Q&A"),
                           QStringLiteral("font-size: 16px; font-weight: 600;"), content);
        column->addWidget(m_head);
        column->addSpacing(16);
        column->addWidget(_buildTimerDisplay(), 0, Qt::AlignHCenter);
        column->addSpacing(15);
        column->addWidget(_buildPollDetails(*poll));
        column->addSpacing(15);
        // Centred: the button and the space beside it grow alike, the button up to its width.
        auto* centred = new QHBoxLayout;
        centred->setContentsMargins(0, 0, 0, 0);
        centred->setSpacing(0);
        centred->addStretch(0);
        centred->addWidget(_buildAddTimeButton(poll->questionId));
        centred->addStretch(0);
        column->addLayout(centred);
    }
    column->addStretch(1);
    m_layout->addWidget(content);
    // A child created under a parent that is already visible starts hidden; showing it here lets
    // it replace the old content at once.
    content->show();
}

QWidget* PollTimer::_buildTimerDisplay()
{
    auto* label = pollLabel(QString(),
                            QStringLiteral("font-size: 20px; font-weight: bold; color: %1;"
                                           " border: 2px solid %1; border-radius: 24px;"
                                           " padding: 8px 20px;")
                                .arg(style::cssColor(style::kDarkGrey)),
                            m_content);
    label->setObjectName(QStringLiteral("PollTimerDisplay"));
    label->setAlignment(Qt::AlignCenter);
    // Twice the corner radius of 24, so at this height the ends are half circles.
    label->setMinimumHeight(48);
    m_timerText = label;
    // If the store is already gone, the label stays without text.
    if (auto store = m_store.lock()) {
        connectStore(
            store, label,
            [](const AppState& s) -> const auto& { return s.pollTimerAppState.timer; },
            [label](std::int64_t timer) { label->setText(QString::number(timer)); });
    }
    return label;
}

QWidget* PollTimer::_buildPollDetails(const PollDataModel& question)
{
    auto* details = new QWidget(m_content);
    auto* rows = new PollDetailRows(details);
    // The order matters: the layout pairs neighbours, type with number and option count with
    // correct options. The label texts are also the keys that detail() compares.
    rows->addWidget(new PollDetailItem(QStringLiteral("Question Type"), question.type, details));
    rows->addWidget(new PollDetailItem(QStringLiteral("Question Number"),
                                       QString::number(question.questionNo), details));
    rows->addWidget(new PollDetailItem(QStringLiteral("No. of Options"),
                                       QString::number(question.noOfOptions), details));
    rows->addWidget(new PollDetailItem(QStringLiteral("Correct options"),
                                       question.correctAnswers.join(QStringLiteral(", ")),
                                       details));
    return details;
}

QWidget* PollTimer::_buildAddTimeButton(const QString& questionId)
{
    auto* button = new QPushButton(QStringLiteral("Add 10 seconds"), m_content);
    button->setCursor(Qt::PointingHandCursor);
    // 200 wide, or the column's width where that is less; never past its edges.
    button->setMaximumWidth(kAddTimeWidth);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(40);
    // Little padding beside the text: in a narrow column the button shrinks to it.
    button->setStyleSheet(dialog::actionButtonStyle() +
                          QStringLiteral("QPushButton { padding: 8px 4px; }"));
    m_addTime = button;
    // The id is captured by value, as the reference belongs to the poll record passed to render().
    // A click dispatches to the local store first and then sends the request for this question.
    connect(button, &QPushButton::clicked, this, [this, questionId] {
        baseDispatch<AppState>(this, increase());
        sendPollTimeIncreaseToServer(questionId);
    });
    return button;
}

QString PollTimer::timerText() const
{
    return m_timerText ? m_timerText->text() : QString();
}

QString PollTimer::headText() const
{
    // Null until the first render(); after that both branches of render() set it.
    return m_head ? m_head->text() : QString();
}

PollDetailItem* PollTimer::detail(const QString& label) const
{
    if (!m_content)
        return nullptr;
    // Searches just the current content, so an old item waiting for deletion is not found. The
    // match is exact and case-sensitive, and with "No data" showing the result is null.
    for (PollDetailItem* item : m_content->findChildren<PollDetailItem*>())
        if (item->label() == label)
            return item;
    return nullptr;
}

} // namespace ulvo

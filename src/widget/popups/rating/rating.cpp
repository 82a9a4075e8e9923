/*
 * Builds the rating dialog and ties it to a store of its own. Stars, feedback text and "Send"
 * dispatch into that store, and attach brings the rating and the loading flag back to the widgets.
 * The feedback text travels one way, from the field to the store, so nothing rewrites the field
 * while the student types.
 */
#include "widget/popups/rating/rating.h"

#include "widget/button/progress_button.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/rating/star_rating_bar.h"
#include "widget/popups/rating/ui/rating_thunks.h"
#include "widget/style/window_width.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// A fixed height: content that needs more scrolls inside the box instead of making the dialog
// grow.
constexpr int kBoxHeight = 250;
// The box is 200 wide, or as wide as the five stars where they need more.
constexpr int kBoxWidth = std::max(200, StarRatingBar::kStarCount* StarRatingBar::kCellWidth);

} // namespace

// The dispatches sit inside handlers because the store comes later: getScreen first builds the
// popup and then hands it to getBaseScreen.
RatingFeedbackPopup::RatingFeedbackPopup()
{
    setObjectName(QStringLiteral("RatingFeedbackPopup"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 24, 20, 20);
    column->setSpacing(0);

    m_title = new QLabel(QStringLiteral("Rating"), this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 500;"));
    column->addWidget(m_title);

    m_box = new QScrollArea(this);
    m_box->setObjectName(QStringLiteral("RatingBox"));
    m_box->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the box's width; without it the body would keep a size of its own.
    m_box->setWidgetResizable(true);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setFixedSize(kBoxWidth, kBoxHeight);
    // Created without a parent, since setWidget below gives it to the scroll area, which then owns
    // it.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("RatingBody"));
    body->setStyleSheet(QStringLiteral("#RatingBody { background: transparent; }"));
    // Together with the body's transparent style this lets the dialog's surface show through the
    // scroll area.
    m_box->viewport()->setAutoFillBackground(false);
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    bodyColumn->addSpacing(20);
    m_stars = new StarRatingBar(body);
    bodyColumn->addWidget(m_stars, 0, Qt::AlignLeft);
    bodyColumn->addSpacing(30);
    m_feedback = new TextFieldWithoutSuffix(
        QString(),
        [this](const QString& text) {
            baseDispatch<RatingAppState>(this, rating::UpdateFeedback{text});
        },
        QStringLiteral("Feedback"), QString(), body);
    bodyColumn->addWidget(m_feedback);
    // Takes up the spare height, so the stars and the field stay together at the top.
    bodyColumn->addStretch(1);
    m_box->setWidget(body);
    column->addWidget(m_box);

    column->addSpacing(16);
    m_send = new ProgressButton(QStringLiteral("Send"), this, 5);
    // The disabled colours equal the normal ones, so the button does not turn grey when it is
    // disabled.
    m_send->setStyleSheet(QStringLiteral(
        "QPushButton { background: #3C8DBC; color: white; border: none; border-radius: 5px;"
        " font-size: 16px; font-weight: 500; padding: 16px 8px; }"
        "QPushButton:pressed { background: #327aa3; }"
        "QPushButton:disabled { background: #3C8DBC; color: white; }"));
    column->addWidget(m_send, 0, Qt::AlignHCenter);
    // One fifth of the window wide, whatever the dialog's own width.
    new WindowWidthWatcher(m_send, [this] { m_send->setFixedWidth(window()->width() / 5); });

    // The value goes to the store and returns through attach to setRating, which emits nothing, so
    // the round trip ends there.
    connect(m_stars, &StarRatingBar::ratingUpdate, this, [this](double value) {
        baseDispatch<RatingAppState>(this, rating::UpdateRating{value});
    });
    connect(m_send, &QPushButton::clicked, this,
            [this] { baseDispatch<RatingAppState>(this, rateClass(this)); });
}

QWidget* RatingFeedbackPopup::getScreen(std::int64_t topicId)
{
    // The topic's id has to be in the initial state, as no action in the reducer sets it
    // afterwards.
    RatingAppState initial;
    initial.feedbackId = topicId;
    auto* provider =
        getBaseScreen<RatingAppState>(ratingStateReducer, initial, new RatingFeedbackPopup);
    // The provider is what the navigator places: it carries the white, rounded surface.
    dialog::makeSurface(provider, 6);
    return provider;
}

void RatingFeedbackPopup::attach(const std::shared_ptr<Store<RatingAppState>>& store)
{
    // The rating in the store is what the stars settle on; during a drag the bar holds its own
    // value back from this update.
    connectStore(
        store, this, [](const RatingAppState& s) -> const auto& { return s.rating; },
        [this](double value) { m_stars->setRating(value); });
    // The flag alone drives the indicator, so whatever sets isLoading to true must set it to false
    // again when the sending ends.
    connectStore(
        store, this, [](const RatingAppState& s) -> const auto& { return s.isLoading; },
        [this](bool loading) { m_send->setLoading(loading); });
}

} // namespace ulvo

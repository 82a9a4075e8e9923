// 1000 cards in the catalogue grid, and the lists that can hold hundreds of rows (chat, peers)
// at 1000 rows: built, laid out and painted in a window of the client's size, with the client's
// application style; beside a QListView of the same 1000 texts. Memory is the heap the page
// holds once painted. And one long message arriving in the chat list, as typed or from a peer's
// socket event, and a page of cards with texts of 200,000 characters.
#include "bench_pairs.h"
#include "quiet_offscreen.h"

#include "apiservices/models/json_read.h"
#include "pages/common/livestream/live_chat_card.h"
#include "pages/common/livestream/widget/joined_peer_widget.h"
#include "socket/redux/chat_widget_redux.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/card/ulvo_card.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>

#include <malloc.h>

#include <functional>
#include <memory>

namespace {

using namespace ulvo;

// Shared by the grids, the lists and the peer strip. The benchmark names and figure texts spell
// out 1000 and 10,000 by hand, so a new value here has to be carried over to them.
constexpr int kRows = 1000;

// Adds the bytes in use inside malloc's arenas to those in blocks it mapped directly, so that
// large buffers count too. The sum covers the whole process, so only the difference between two
// readings tells anything about a page.
double heapMiB()
{
    // The fields of mallinfo2 are size_t; those of the older mallinfo are int and wrap on large
    // heaps.
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The texts depend on i alone: card(7) has the id "7" and the name "Chapter 7". That is how the
// QListView can be given the same texts as the grid.
ULVOCardModel card(int i)
{
    return {QString::number(i), QStringLiteral("Chapter %1").arg(i), QStringLiteral("In Progress"),
            QStringLiteral("Vectors, kinematics and the laws of motion, with worked problems and "
                           "a short test at the end of chapter %1.")
                .arg(i)};
}

// Builds a page into a shown window, lets it lay out and paint, and measures both.
void measurePage(benchmark::State& state, const std::function<QWidget*()>& build)
{
    // Sum of the heap growth of all rounds, turned into a mean by the counter below.
    double grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        window->show();
        // Shows and paints the empty window first, so that its own cost falls outside both the
        // time and the heap reading that follows.
        QApplication::processEvents();
        const double before = heapMiB();
        state.ResumeTiming();

        // The page is constructed inside the timed part. The layout makes it a child of the
        // window, which then owns it.
        column->addWidget(build());
        // Adding the widget only posts a layout request. Delivering it here gives the page its
        // geometry before the first repaint.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window->repaint();
        QApplication::processEvents();
        // The widgets that pass showed ask for their first paint in the next one, and only then
        // does the window show them.
        QApplication::processEvents();
        window->repaint();

        state.PauseTiming();
        // Read while the page is still alive and before the window goes, so this is what the page
        // keeps, not the peak it reached while being built.
        grown += heapMiB() - before;
        window.reset();
        // Called outside a running event loop, processEvents leaves objects passed to deleteLater
        // waiting; naming the event type delivers them. Otherwise leftovers of one round would
        // still be on the heap when the next takes its first reading.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // kAvgIterations divides by the number of rounds: three rounds that each grew by 12 MiB add up
    // to 36 and are reported as 12. The memory figures look the counter up by this key.
    state.counters["heap_MiB"] = benchmark::Counter(grown, benchmark::Counter::kAvgIterations);
}

// The scroll area takes ownership of the content, and the caller owns the scroll area. Being
// resizable, it fits the content to the viewport's width, so a grid is laid out for the window and
// not for its own size hint.
QWidget* scrolling(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

LectureCardModel lecture(int i)
{
    const ULVOCardModel c = card(i);
    // Filled by position, with the card's name used for two of the fields, so the order here must
    // follow the order in LectureCardModel.
    return {c.id,
            QStringLiteral("room-%1").arg(i),
            c.name,
            c.status,
            c.description,
            c.name,
            QStringLiteral("05/01/2025"),
            QStringLiteral("Class 11")};
}

// A plain function, as is lectureCell, because cardGrid takes its cell maker as a function
// pointer.
QWidget* courseCell(QWidget* ctx, int i)
{
    return new ULVOCard(ctx, card(i), {});
}
QWidget* lectureCell(QWidget* ctx, int i)
{
    return new ULVOLectureCard(ctx, lecture(i), {});
}

// Course and lecture grids share this path and differ only in the cell maker and the count. Page,
// grid and scroll area are created within the build callback, so their construction is timed and
// their heap counted.
void cardGrid(benchmark::State& state, std::size_t cards, QWidget* (*cell)(QWidget*, int))
{
    measurePage(state, [cards, cell] {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(new BuildGridView(page, cell, cards));
        column->addStretch(1);
        return scrolling(page);
    });
}
void BM_CardGrid(benchmark::State& state)
{
    cardGrid(state, kRows, courseCell);
}
// The figures at the end find a benchmark by this name. If the two differ, the reporter finds no
// value and leaves that figure's line out without a message.
BENCHMARK(BM_CardGrid)->Name("cards_1000/client")->Unit(benchmark::kMillisecond);
// Ten times the cards should cost about ten times as long, not more.
void BM_CardGrid10k(benchmark::State& state)
{
    cardGrid(state, 10 * kRows, courseCell);
}
// One page per repetition. The fixed count adds "/iterations:1" to the reported name, which the
// reporter still matches because it accepts a name followed by a slash.
BENCHMARK(BM_CardGrid10k)->Name("cards_10000/client")->Unit(benchmark::kMillisecond)->Iterations(1);

// The library's and the courses' lecture grids, the same way.
void BM_LectureGrid(benchmark::State& state)
{
    cardGrid(state, kRows, lectureCell);
}
BENCHMARK(BM_LectureGrid)->Name("lecture_cards_1000/client")->Unit(benchmark::kMillisecond);
void BM_LectureGrid10k(benchmark::State& state)
{
    cardGrid(state, 10 * kRows, lectureCell);
}
BENCHMARK(BM_LectureGrid10k)
    ->Name("lecture_cards_10000/client")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The anchor for both the card grid and the chat list, in time and in memory. The strings are made
// before the rounds and QStringList shares its data implicitly, so the heap figure holds the view
// and its model but not the texts themselves.
void BM_ListView(benchmark::State& state)
{
    QStringList rows;
    // Each row is one string of two lines, the card's name above its description.
    for (int i = 0; i < kRows; ++i)
        rows << card(i).name + QLatin1Char('\n') + card(i).description;
    measurePage(state, [&rows] {
        auto* view = new QListView;
        // A view does not own the model set on it, so the model is made the view's child and goes
        // with the window at the end of the round.
        auto* model = new QStringListModel(rows, view);
        view->setModel(model);
        return view;
    });
}
BENCHMARK(BM_ListView)->Name("cards_1000/qlistview")->Unit(benchmark::kMillisecond);

void BM_ChatList(benchmark::State& state)
{
    // Made once, ahead of the rounds: neither the time nor the heap spent on the entries counts,
    // only what the list does with them.
    std::vector<LiveMessageEntry> entries;
    for (int i = 0; i < kRows; ++i)
        entries.push_back({std::make_shared<const int>(i),
                           QStringLiteral("Good morning, Sir. A question about problem %1").arg(i),
                           QStringLiteral("Student %1").arg(i)});
    measurePage(state, [&entries] {
        auto* list = new LiveMessageList(QStringLiteral("No item"));
        list->setEntries(entries);
        return list;
    });
}
BENCHMARK(BM_ChatList)->Name("chat_list_1000/client")->Unit(benchmark::kMillisecond);

// One more message in a list of 1000: what each message costs once the list is long.
void BM_ChatListAppend(benchmark::State& state)
{
    std::vector<LiveMessageEntry> entries;
    for (int i = 0; i < kRows; ++i)
        entries.push_back({std::make_shared<const int>(i), QStringLiteral("Message %1").arg(i),
                           QStringLiteral("Student %1").arg(i)});
    // Unlike in measurePage, one window serves all the rounds, since the subject is the change to
    // a list that is already filled.
    QWidget window;
    window.resize(1280, 800);
    auto* column = new QVBoxLayout(&window);
    auto* list = new LiveMessageList(QStringLiteral("No item"));
    column->addWidget(list);
    window.show();
    list->setEntries(entries);
    // Lets the filled list settle before the timing starts, so that the first round does not pay
    // for the initial 1000 rows.
    QApplication::processEvents();
    // Ids 0 to 999 are taken, so new messages count on from 1000.
    int next = kRows;
    for (auto _ : state) {
        // A full window: the oldest leaves as the newest comes.
        entries.erase(entries.begin());
        // The length stays at 1000: the first round drops id 0 and adds id 1000, leaving 1 to
        // 1000.
        entries.push_back({std::make_shared<const int>(next),
                           QStringLiteral("Message %1").arg(next),
                           QStringLiteral("Student %1").arg(next)});
        ++next;
        // The list is handed the whole window of messages, not just the new one, so whatever it
        // does to take in the change is part of the cost.
        list->setEntries(entries);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window.repaint();
        // Deletions are delivered within the timed part: clearing away what a message displaces
        // belongs to its cost, and nothing piles up over many rounds.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ChatListAppend)->Name("chat_list_1000_append/client")->Unit(benchmark::kMillisecond);

// A 5,000-character message (words, words with emojis, emojis alone) arriving into a full window
// of 50 in the chat column: the list takes it, lays it out and paints. What the window stalls
// for, beside a word-wrapped QLabel of the words added to a column the same way.
constexpr int kLongMessageChars = 5000;
// Both the chat list and the QLabel anchor are shown at this width through chatColumnWindow, so
// they wrap the same text in equally wide windows.
constexpr int kChatColumnWidth = 300;

QString longMessage(bool emojis)
{
    QString text;
    int word = 0;
    // size() counts UTF-16 units, so an emoji takes two of the 5,000. The loop may run past the
    // limit by part of a word, which truncate then cuts off.
    while (text.size() < kLongMessageChars) {
        text += QStringLiteral("word%1 ").arg(word % 97);
        // True for words 0, 40, 80 and so on, so the very first word is already followed by an
        // emoji.
        if (emojis && word % 40 == 0)
            text += QString::fromUtf8("\U0001F600 ");
        ++word;
    }
    text.truncate(kLongMessageChars);
    return text;
}

// Returns a window that is already shown and has handled its first events. The caller owns it, and
// it owns the content.
QWidget* chatColumnWindow(QWidget* content)
{
    auto* window = new QWidget;
    window->resize(kChatColumnWidth, 600);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
    window->show();
    QApplication::processEvents();
    return window;
}

// A full chat column into which one message arrives each round: timed from `arrive`, which
// makes its entry, to the painted list. It leaves again untimed, so that each round takes one.
template <typename Arrive> void arrivalRounds(benchmark::State& state, Arrive arrive)
{
    std::vector<LiveMessageEntry> entries;
    for (int i = 0; i < 50; ++i)
        entries.push_back({std::make_shared<const int>(i), QStringLiteral("Message %1").arg(i),
                           QStringLiteral("Student %1").arg(i)});
    // Held as a plain pointer because the window made on the next line owns the list.
    auto* list = new LiveMessageList(QStringLiteral("No item"));
    std::unique_ptr<QWidget> window(chatColumnWindow(list));
    list->setEntries(entries);
    QApplication::processEvents();
    // Each round uses two ids, one for the timed message and one for its short replacement: 50 and
    // 51, then 52 and 53. No id comes back.
    int next = 50;
    for (auto _ : state) {
        entries.erase(entries.begin());
        // Called inside the timed part, so any parsing that arrive does is counted with the layout
        // and the paint.
        entries.push_back(arrive(next++));
        list->setEntries(entries);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        // Swaps the measured message for a short one, keeping 50 entries. The next round then
        // starts from short rows only, and a long message is never timed while an earlier one is
        // still listed.
        entries.pop_back();
        const int id = next++;
        entries.push_back({std::make_shared<const int>(id), QStringLiteral("short"),
                           QStringLiteral("Student %1").arg(id)});
        list->setEntries(entries);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        // Here the deletions are left out of the time, unlike in BM_ChatListAppend.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The text is captured by reference, which holds because arrivalRounds calls the maker only before
// it returns.
void longMessageRow(benchmark::State& state, const QString& text)
{
    arrivalRounds(state, [&text](int id) {
        return LiveMessageEntry{std::make_shared<const int>(id), text,
                                QStringLiteral("Student %1").arg(id)};
    });
}
void BM_ChatLongMessage(benchmark::State& state)
{
    longMessageRow(state, longMessage(false));
}
BENCHMARK(BM_ChatLongMessage)->Name("chat_long_message/client")->Unit(benchmark::kMillisecond);
void BM_ChatLongEmojiMessage(benchmark::State& state)
{
    longMessageRow(state, longMessage(true));
}
BENCHMARK(BM_ChatLongEmojiMessage)
    ->Name("chat_long_emoji_message/client")
    ->Unit(benchmark::kMillisecond);

void BM_ChatLongEmojiOnlyMessage(benchmark::State& state)
{
    // Each emoji adds two UTF-16 units, so 2,500 of them reach 5,000 exactly and nothing has to be
    // cut.
    QString text;
    while (text.size() < kLongMessageChars)
        text += QString::fromUtf8("\U0001F600");
    longMessageRow(state, text);
}
BENCHMARK(BM_ChatLongEmojiOnlyMessage)
    ->Name("chat_long_emoji_only_message/client")
    ->Unit(benchmark::kMillisecond);

// One message of 64 KB, 256 KB or 1 MB without a blank (a pasted blob) from a peer, read from
// its socket event and arriving into the same full chat column: what the UI thread stalls for,
// from the event's payload to the painted list. Beside a short message taking the same way.
constexpr std::size_t kSocketLimit = 16 * 1024 * 1024;

// The nested pairs become JSON objects: a "msg" string beside a "peerDetails" object with an "id"
// and a "name". It must keep the shape readServerChatMessage reads, since the result is
// dereferenced straight away.
std::string chatPayload(const std::string& msg)
{
    return json::Json{{"msg", msg}, {"peerDetails", {{"id", "p2"}, {"name", "Ravi"}}}}.dump();
}

void messageFromPeerRow(benchmark::State& state, const std::string& msg)
{
    // Serialised once, outside the rounds. Parsing it and reading the message happen on each
    // arrival and are timed. The largest, 1 MiB of text and a small wrapper, stays far below the
    // limit passed to the parser.
    const std::string payload = chatPayload(msg);
    arrivalRounds(state, [&payload](int id) {
        const ChatMessagePtr read = readServerChatMessage(json::parse(payload, kSocketLimit));
        return LiveMessageEntry{std::make_shared<const int>(id), read->msg, read->peerDetails.name};
    });
}
void BM_UnbrokenMessage(benchmark::State& state)
{
    // The argument is in units of 1024 bytes: 64 gives 65,536 letters with no place to break a
    // line.
    messageFromPeerRow(state, std::string(static_cast<std::size_t>(state.range(0)) * 1024, 'x'));
}
// Each argument is appended to the name, as in "chat_unbroken_message_KB/client/64", and the
// figures must name it in full. The shorter name would match all three sizes, and the reporter
// would take the first in its sorted map, which is 1024.
BENCHMARK(BM_UnbrokenMessage)
    ->Name("chat_unbroken_message_KB/client")
    ->Arg(64)
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);
// Takes the same way through payload, parser and list as the large messages, so the ratio shows
// what their size adds.
void BM_ShortMessageFromPeer(benchmark::State& state)
{
    messageFromPeerRow(state, "Good morning, Sir. A question about problem 7");
}
BENCHMARK(BM_ShortMessageFromPeer)
    ->Name("chat_short_message/client")
    ->Unit(benchmark::kMillisecond);

// A page of 50 course cards whose names and descriptions are 200,000 characters of words, as a
// hostile or broken backend may send, beside the same page of short texts.
constexpr int kLongTextChars = 200000;

QString longWords(int chars)
{
    QString text;
    // The spare 16 covers the overshoot: the longest word with its blank, "word96 ", has 7
    // characters, so the text ends at most 6 past the wanted length and does not reallocate.
    text.reserve(chars + 16);
    for (int word = 0; text.size() < chars; ++word)
        text += QStringLiteral("word%1 ").arg(word % 97);
    text.truncate(chars);
    return text;
}

// The grid's cell maker keeps references to both texts, so they must outlive the page. They do,
// because measurePage destroys each page before it returns.
void textCardPage(benchmark::State& state, const QString& name, const QString& description)
{
    measurePage(state, [&name, &description] {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        const auto cell = [&name, &description](QWidget* ctx, int i) -> QWidget* {
            return new ULVOCard(
                ctx, {QString::number(i), name, QStringLiteral("In Progress"), description}, {});
        };
        column->addWidget(new BuildGridView(page, cell, 50));
        column->addStretch(1);
        return scrolling(page);
    });
}
void BM_LongTextCards(benchmark::State& state)
{
    const QString text = longWords(kLongTextChars);
    // The same text serves as name and description, so each card has 400,000 characters to deal
    // with, and the page of 50 has 20 million.
    textCardPage(state, text, text);
}
BENCHMARK(BM_LongTextCards)->Name("cards_50_texts_of_200000/client")->Unit(benchmark::kMillisecond);
void BM_ShortTextCards(benchmark::State& state)
{
    // These temporaries live until the end of the full expression, and so through all the rounds
    // run inside the call.
    textCardPage(state, card(1).name, card(1).description);
}
BENCHMARK(BM_ShortTextCards)->Name("cards_50_short_texts/client")->Unit(benchmark::kMillisecond);

// The anchor for the three 5,000-character figures. It uses plain words for all of them, including
// the two messages with emojis.
void BM_LongMessageLabel(benchmark::State& state)
{
    const QString text = longMessage(false);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    // The stretch stays the last item, and labels go in before it at count() - 1. With no label
    // present that is index 0.
    rows->addStretch(1);
    scroll->setWidget(page);
    std::unique_ptr<QWidget> window(chatColumnWindow(scroll));
    for (auto _ : state) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        rows->insertWidget(rows->count() - 1, label);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        // Deleting the label takes it out of the layout at once, so each round adds to an empty
        // column. The events that follow let the column settle while the clock is stopped.
        delete label;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongMessageLabel)->Name("chat_long_message/qlabel")->Unit(benchmark::kMillisecond);

void BM_PeerStrip(benchmark::State& state)
{
    std::vector<PeerPtr> peers;
    for (int i = 0; i < kRows; ++i) {
        PeersDataModel p;
        p.id = QString::number(i);
        p.name = QStringLiteral("Student %1").arg(i);
        // Ids 0, 100 and so on up to 900 are teachers, ten in the room of 1000.
        p.isTeacher = i % 100 == 0;
        peers.push_back(std::make_shared<const PeersDataModel>(p));
    }
    QWidget window;
    window.resize(400, 300);
    auto* column = new QVBoxLayout(&window);
    auto* strip = new PeerList({}, QStringLiteral("No students joined..."));
    column->addWidget(strip);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        // A join: the room of 1000 with one more.
        peers.push_back(peers[static_cast<std::size_t>(state.iterations()) % kRows]);
        // The strip gets 1001 entries, the last being a pointer that is already in the list. The
        // pop_back below brings the room back to 1000, so that it doesn't grow from round to
        // round.
        strip->setPeers(peers);
        peers.pop_back();
        window.repaint();
    }
}
// No figure names this benchmark, so its times appear only in the console table.
BENCHMARK(BM_PeerStrip)->Name("peer_strip_1000/client")->Unit(benchmark::kMicrosecond);

// Registered during static initialisation, before main runs. figure() returns true, so the &&
// chain reaches every entry. An empty metric means the median time in the benchmark's own unit, so
// the limits are in ms as well. The goal's wording and its test are separate values and must be
// changed together. For the tenfold goals, 12 ms for 1000 cards allows 120 ms for 10,000.
[[maybe_unused]] const bool kFigures = bench::figure({"1000 cards in the grid, time",
                                                      {"cards_1000/client", ""},
                                                      {"cards_1000/qlistview", ""},
                                                      "ms",
                                                      "<= 150 ms",
                                                      bench::atMost(150)}) &&
                                       bench::figure({"10,000 cards against 1000, time",
                                                      {"cards_10000/client", ""},
                                                      {"cards_1000/client", ""},
                                                      "ms",
                                                      "<= 10x the 1000 cards",
                                                      bench::atMostTimesAnchor(10)}) &&
                                       bench::figure({"10,000 lecture cards against 1000, time",
                                                      {"lecture_cards_10000/client", ""},
                                                      {"lecture_cards_1000/client", ""},
                                                      "ms",
                                                      "<= 10x the 1000 cards",
                                                      bench::atMostTimesAnchor(10)}) &&
                                       bench::figure({"1000 cards in the grid, memory",
                                                      {"cards_1000/client", "heap_MiB"},
                                                      {"cards_1000/qlistview", "heap_MiB"},
                                                      "MiB",
                                                      "<= 20 MiB",
                                                      bench::atMost(20)}) &&
                                       bench::figure({"chat list of 1000 rows, time",
                                                      {"chat_list_1000/client", ""},
                                                      {"cards_1000/qlistview", ""},
                                                      "ms",
                                                      "<= 150 ms",
                                                      bench::atMost(150)}) &&
                                       bench::figure({"a 5,000-character chat message",
                                                      {"chat_long_message/client", ""},
                                                      {"chat_long_message/qlabel", ""},
                                                      "ms",
                                                      "<= 50 ms",
                                                      bench::atMost(50)}) &&
                                       bench::figure({"a 5,000-character message with emojis",
                                                      {"chat_long_emoji_message/client", ""},
                                                      {"chat_long_message/qlabel", ""},
                                                      "ms",
                                                      "<= 50 ms",
                                                      bench::atMost(50)}) &&
                                       bench::figure({"a 5,000-character message of emojis",
                                                      {"chat_long_emoji_only_message/client", ""},
                                                      {"chat_long_message/qlabel", ""},
                                                      "ms",
                                                      "<= 50 ms",
                                                      bench::atMost(50)}) &&
                                       bench::figure({"a 64 KB chat message without a blank",
                                                      {"chat_unbroken_message_KB/client/64", ""},
                                                      {"chat_short_message/client", ""},
                                                      "ms",
                                                      "<= 50 ms",
                                                      bench::atMost(50)}) &&
                                       bench::figure({"a 256 KB chat message without a blank",
                                                      {"chat_unbroken_message_KB/client/256", ""},
                                                      {"chat_short_message/client", ""},
                                                      "ms",
                                                      "<= 50 ms",
                                                      bench::atMost(50)}) &&
                                       bench::figure({"a 1 MB chat message without a blank",
                                                      {"chat_unbroken_message_KB/client/1024", ""},
                                                      {"chat_short_message/client", ""},
                                                      "ms",
                                                      "<= 50 ms",
                                                      bench::atMost(50)}) &&
                                       bench::figure({"50 cards of 200,000-character texts",
                                                      {"cards_50_texts_of_200000/client", ""},
                                                      {"cards_50_short_texts/client", ""},
                                                      "ms",
                                                      "<= 100 ms",
                                                      bench::atMost(100)}) &&
                                       bench::figure({"chat list of 1000 rows, memory",
                                                      {"chat_list_1000/client", "heap_MiB"},
                                                      {"cards_1000/qlistview", "heap_MiB"},
                                                      "MiB",
                                                      "<= 20 MiB",
                                                      bench::atMost(20)});

} // namespace

int main(int argc, char** argv)
{
    ulvo::bench::quietOffscreenNotes();
    // A platform chosen in the environment wins. The default has to be set before QApplication is
    // constructed, because that is when Qt loads its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Installed before any benchmark creates a widget, so that the pages are measured with this
    // style in place.
    style::installApplicationStyle(app);
    // The application object outlives this call, as the widgets made in the benchmarks require.
    // The exit code is 1 if a command-line argument is left unrecognised.
    return bench::runAll(argc, argv);
}

#include "apiservices/models/json_parser_cache.h"

#include "base/heap_release.h"
#include "platform/platform.h"
#include "platform/timer_source.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace ulvo::json::detail {

namespace {

namespace dom = simdjson::dom;

// One thread's parser; locked while it parses, so that a release leaves it alone then.
struct ParserSlot {
    std::mutex mutex;
    std::unique_ptr<dom::parser> parser;
};

// Every thread's slot, and the pending release. Never destroyed: threads may still end (and
// read) while the process exits.
struct ParserShelf {
    std::mutex mutex;
    std::vector<std::weak_ptr<ParserSlot>> parsers;
    std::unique_ptr<TimerSource::Handle> release; // the event loop's thread only
};

ParserShelf& shelf()
{
    static auto* const shared = new ParserShelf;
    return *shared;
}

ParserSlot& threadSlot()
{
    thread_local std::shared_ptr<ParserSlot> mine;
    if (!mine) {
        mine = std::make_shared<ParserSlot>();
        ParserShelf& all = shelf();
        const std::lock_guard lock(all.mutex);
        std::erase_if(all.parsers, [](const std::weak_ptr<ParserSlot>& s) { return s.expired(); });
        all.parsers.push_back(mine);
    }
    return *mine;
}

void releaseIdleParsers()
{
    ParserShelf& all = shelf();
    const std::lock_guard lock(all.mutex);
    for (const std::weak_ptr<ParserSlot>& weak : all.parsers) {
        if (const std::shared_ptr<ParserSlot> slot = weak.lock()) {
            // One in use now starts the spell again when it is done.
            const std::unique_lock busy(slot->mutex, std::try_to_lock);
            if (busy)
                slot->parser.reset();
        }
    }
    std::erase_if(all.parsers, [](const std::weak_ptr<ParserSlot>& s) { return s.expired(); });
    releaseFreedHeapSoon();
}

void restartQuietSpell()
{
    shelf().release =
        platform<TimerSource>().singleShot(kLargeParserQuietSpell, nullptr, &releaseIdleParsers);
}

// Without an application there is no loop to release on: the parsers go with their threads.
void startQuietSpell()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        restartQuietSpell();
    else
        QMetaObject::invokeMethod(app, &restartQuietSpell, Qt::QueuedConnection);
}

} // namespace

simdjson::error_code parseLargeText(dom::document& document, std::string_view text,
                                    std::size_t maxDepth, bool inPlace)
{
    simdjson::error_code error = simdjson::SUCCESS;
    {
        ParserSlot& slot = threadSlot();
        const std::lock_guard lock(slot.mutex);
        if (!slot.parser || slot.parser->max_depth() != maxDepth) {
            auto parser = std::make_unique<dom::parser>();
            error = parser->allocate(text.size(), maxDepth);
            if (!error)
                slot.parser = std::move(parser);
        }
        // It grows to a larger text by itself.
        if (!error)
            error = slot.parser->parse_into_document(document, text.data(), text.size(), !inPlace)
                        .error();
        if (error == simdjson::MEMALLOC)
            slot.parser.reset();
    }
    startQuietSpell();
    return error;
}

} // namespace ulvo::json::detail

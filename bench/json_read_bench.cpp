#include "bench_pairs.h"

#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/reply_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reading a long list of small records is what the lecture and chat lists do on every reply.
void BM_ReadList(benchmark::State& state)
{
    using ulvo::json::Json;
    using ulvo::json::Value;
    Json rows = Json::array();
    for (int i = 0; i < state.range(0); ++i)
        rows.push_back({{"id", i}, {"name", "Lecture"}, {"done", i % 2 == 0}});
    const Value reply = Json{{"data", rows}};
    struct Row {
        std::int64_t id;
        QString name;
        bool done;
    };
    for (auto _ : state) {
        auto items = ulvo::json::optList<Row>(reply, "data", [](const Value& o) {
            return Row{ulvo::json::optInt(o, "id"), ulvo::json::optText(o, "name"),
                       ulvo::json::optFlag(o, "done")};
        });
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_ReadList)->Arg(50)->Arg(1000);

// An object with many keys, as a hostile reply or frame may send: reading it must grow no worse
// than n log n, never n squared.
void BM_ParseManyKeys(benchmark::State& state)
{
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    for (auto _ : state) {
        auto tree = ulvo::json::parse(text, text.size());
        benchmark::DoNotOptimize(tree);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseManyKeys)
    ->RangeMultiplier(4)
    ->Range(1250, 80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// A reply of `count` file records as the backend sends it.
QByteArray fileReply(int count = 10000)
{
    ulvo::json::Json files = ulvo::json::Json::array();
    for (int i = 0; i < count; ++i) {
        ulvo::LiveClassRoomFile f;
        f.id = i;
        f.key = QStringLiteral("uploads/class-%1/notes-%2.pdf").arg(i / 20).arg(i);
        f.isDownloadable = i % 2 == 0;
        f.isShareable = true;
        f.createdAt = QStringLiteral("2025-01-05T10:00:00.000Z");
        f.updatedAt = QStringLiteral("2025-01-06T11:30:00.000Z");
        files.push_back(f.toJson());
    }
    ulvo::json::Json reply = {{"message", "ok"}, {"data", files}};
    return QByteArray::fromStdString(reply.dump());
}

// The client's way: the body read within its limits, then every record by the model reader.
std::vector<ulvo::LiveClassRoomFile> readFiles(const QByteArray& body)
{
    const ulvo::json::Value data = ulvo::readReplyBody(body, 200, 64 * 1024 * 1024);
    return ulvo::json::reqList<ulvo::LiveClassRoomFile>(data, "data",
                                                        ulvo::LiveClassRoomFile::fromJson);
}

// The anchor: Qt's own JSON reader and the same records read from its tree.
std::vector<ulvo::LiveClassRoomFile> readFilesWithQt(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    std::vector<ulvo::LiveClassRoomFile> files;
    const QJsonArray rows = doc.object().value(QLatin1String("data")).toArray();
    files.reserve(static_cast<std::size_t>(rows.size()));
    for (const QJsonValue& row : rows) {
        const QJsonObject o = row.toObject();
        ulvo::LiveClassRoomFile f;
        f.id = o.value(QLatin1String("id")).toInteger();
        f.key = o.value(QLatin1String("key")).toString();
        f.isDownloadable = o.value(QLatin1String("isDownloadable")).toBool();
        f.isShareable = o.value(QLatin1String("isShareable")).toBool();
        f.createdAt = o.value(QLatin1String("createdAt")).toString();
        f.updatedAt = o.value(QLatin1String("updatedAt")).toString();
        files.push_back(std::move(f));
    }
    return files;
}

void BM_ReadReplyClient(benchmark::State& state)
{
    const QByteArray body = fileReply();
    for (auto _ : state) {
        auto files = readFiles(body);
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_ReadReplyClient)->Name("read_10000_records/client")->Unit(benchmark::kMillisecond);

void BM_ReadReplyQt(benchmark::State& state)
{
    const QByteArray body = fileReply();
    for (auto _ : state) {
        auto files = readFilesWithQt(body);
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_ReadReplyQt)->Name("read_10000_records/qjsondocument")->Unit(benchmark::kMillisecond);

// Over 4 MiB (79,000 records, about 13.8 MB): a reply of this size is read by the parser kept
// for large texts, not by the everyday one.
constexpr int kLargeReplyRecords = 79000;

void BM_ReadLargeReplyClient(benchmark::State& state)
{
    const QByteArray body = fileReply(kLargeReplyRecords);
    state.counters["bytes"] = double(body.size());
    for (auto _ : state) {
        auto files = readFiles(body);
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_ReadLargeReplyClient)->Name("read_large_reply/client")->Unit(benchmark::kMillisecond);

void BM_ReadLargeReplyQt(benchmark::State& state)
{
    const QByteArray body = fileReply(kLargeReplyRecords);
    for (auto _ : state) {
        auto files = readFilesWithQt(body);
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_ReadLargeReplyQt)
    ->Name("read_large_reply/qjsondocument")
    ->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kLargeFigures =
    ulvo::bench::figure({"model reading, 13.8 MB reply",
                         {"read_large_reply/client", ""},
                         {"read_large_reply/qjsondocument", ""},
                         "ms",
                         "<= 0.5x QJsonDocument's",
                         ulvo::bench::atMostTimesAnchor(0.5)});

[[maybe_unused]] const bool kFigures =
    ulvo::bench::figure({"model reading, 10,000-record reply",
                         {"read_10000_records/client", ""},
                         {"read_10000_records/qjsondocument", ""},
                         "ms",
                         "<= 0.5x QJsonDocument's",
                         ulvo::bench::atMostTimesAnchor(0.5)});

} // namespace

int main(int argc, char** argv)
{
    return ulvo::bench::runAll(argc, argv);
}

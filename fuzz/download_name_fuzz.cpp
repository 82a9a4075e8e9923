// The name a downloaded document is saved under, from a storage key the server chose, and the
// free name found beside files already there. Whatever the key, the name stays one visible PDF
// file name inside the chosen folder, and a taken name is never given out. A crash, a sanitizer
// report or a broken rule is a fault.
//
// Input: the key's bytes (UTF-8, anything), then optionally a zero byte and the file's id text;
// the first byte also says how many "(n)" names are taken already.
#include "utils/download_name.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace ulvo;

[[noreturn]] void fault(const char* rule, const QString& key, const QString& name)
{
    std::fprintf(stderr, "download name rule broken: %s\n  key:  %s\n  name: %s\n", rule,
                 key.toUtf8().toHex(' ').constData(), name.toUtf8().toHex(' ').constData());
    std::abort();
}

void checkName(const QString& key, const QString& name, int maxBytes)
{
    if (name.isEmpty())
        fault("empty", key, name);
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fault("not ending in .pdf", key, name);
    if (name.front() == u'.' || name.front().isSpace())
        fault("hidden or blank start", key, name);
    if (name.toUtf8().size() > maxBytes)
        fault("too long", key, name);
    for (const char32_t c : name.toUcs4()) {
        if (c == U'/' || c == U'\\')
            fault("a path separator", key, name);
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate ||
            category == QChar::Other_Format)
            fault("a control or invisible format character", key, name);
    }
}

// A plain ASCII name of a PDF comes out as it went in.
bool isPlainPdfName(const QString& segment)
{
    if (segment.size() < 5 || segment.size() > 100 || !segment.endsWith(QStringLiteral(".pdf")))
        return false;
    for (const QChar ch : segment.chopped(4))
        if (!(ch.isLetterOrNumber() && ch.unicode() < 0x80) && ch != u'-' && ch != u'_')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype zero = input.indexOf('\0');
    const QString key = QString::fromUtf8(zero < 0 ? input : input.left(zero));
    const QString id = zero < 0 ? QString() : QString::fromUtf8(input.mid(zero + 1));

    const QString name = downloadFileName(key, id);
    checkName(key, name, kMaxDownloadNameBytes - 7);
    if (downloadFileName(name, id) != name)
        fault("not stable when applied again", key, name);
    const QString segment = key.mid(key.lastIndexOf(u'/') + 1);
    if (isPlainPdfName(segment) && name != segment)
        fault("a plain name changed", key, name);

    // The name and its first few numbered forms are taken: the next one is given.
    const int takenCount = size > 0 ? data[0] % 6 : 0;
    QSet<QString> taken{name};
    QString last = name;
    for (int i = 0; i < takenCount; ++i) {
        last = nextFreeName(name, [&taken](const QString& n) { return taken.contains(n); });
        if (last.isEmpty() || taken.contains(last))
            fault("a taken name given out", key, last);
        taken.insert(last);
    }
    const QString free =
        nextFreeName(name, [&taken](const QString& n) { return taken.contains(n); });
    if (free.isEmpty() || taken.contains(free))
        fault("no free name or a taken one", key, free);
    checkName(key, free, kMaxDownloadNameBytes);
    if (nextFreeName(
            name, [](const QString&) { return true; }, 3) != QString())
        fault("a name given where every one is taken", key, name);
    return 0;
}

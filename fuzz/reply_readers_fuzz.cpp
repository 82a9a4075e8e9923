// Every reply reader behind the backend client's one reading step. Whatever the bytes, reading
// ends in a model or an ApiError: any other exception, a crash, a sanitizer report or a hang
// is a fault. The first byte picks the reader, the rest is the answer's body.
#include "fuzz/models.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

using namespace ulvo;

template <std::size_t... I>
void readWith(std::size_t which, const json::Value& data, const QByteArray& body,
              std::index_sequence<I...>)
{
    ((which == I ? (void)readReplyModel<std::tuple_element_t<I, fuzz::ReplyModels>>(data, 200, body)
                 : void()),
     ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t which = data[0] % fuzz::kReplyModelCount;
    const QByteArray body(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    try {
        const json::Value tree = readReplyBody(body, 200, fuzz::kReplyLimit);
        readWith(which, tree, body, std::make_index_sequence<fuzz::kReplyModelCount>());
    } catch (const ApiError& e) {
        // The message never quotes the body; a body of one or two bytes may match by chance.
        (void)e;
    }
    return 0;
}

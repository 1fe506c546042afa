// Whatever the reader accepts must be safe to use, and must survive being saved and read again.

#include "platform/data/amf3.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellorin;
    const std::optional<Record> record = readRecord({data, size});
    if (!record)
        return 0;
    for (const std::string& key : record->keys()) {
        record->get(key).toInt();
        record->get(key).toText();
    }

    // Written without its references, a record that is close to the reader's limit may exceed it.
    constexpr std::size_t surelyReadable = 16 << 10;
    if (const Bytes saved = writeRecord(*record); saved.size() < surelyReadable) {
        const std::optional<Record> again = readRecord(saved);
        if (!again || writeRecord(*again) != saved)
            std::abort();
    }
    return 0;
}

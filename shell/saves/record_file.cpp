/*
 * Loads and writes one record while guarding contents that it could not understand. Loading sets
 * two flags that govern later writes: one blocks them for good until the next load, the other
 * until the old contents have been kept aside.
 */
#include "shell/saves/record_file.h"

#include "platform/data/amf3.h"

namespace pellorin {

std::optional<Record> RecordFile::load() {
    const std::optional<Bytes> contents = read();
    mustBeKept_ = false;
    unreadable_ = false;
    if (!contents) {
        unreadable_ = files_.exists(path_);
        if (!unreadable_)
            files_.write(path_, {});
        return std::nullopt;
    }
    std::optional<Record> record = readRecord(*contents);
    if (!record)
        keepAside(contents);
    return record;
}

void RecordFile::write(const Record& record) {
    if (unreadable_)
        return;
    // The earlier attempt to keep the contents failed, so they are read and kept again now; if
    // that fails too, this write is skipped.
    if (mustBeKept_)
        keepAside(read());
    if (!mustBeKept_)
        files_.write(path_, writeRecord(record));
}

/// Again and again if need be: one passing failure must not cost the player a whole run of
/// progress.
std::optional<Bytes> RecordFile::read() const {
    constexpr int attempts = 4;
    std::optional<Bytes> contents;
    for (int attempt = 0; attempt < attempts && !contents; ++attempt)
        contents = files_.read(path_);
    return contents;
}

void RecordFile::keepAside(const std::optional<Bytes>& contents) {
    // Empty contents need no copy. Contents that could not be read still must be kept.
    mustBeKept_ = !contents || !(contents->empty() || files_.write(path_ + ".damaged", *contents));
}

} // namespace pellorin

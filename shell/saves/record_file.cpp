#include "shell/saves/record_file.h"

#include "platform/data/amf3.h"

namespace pellorin {

std::optional<Record> RecordFile::load() {
    const std::optional<Bytes> contents = read();
    if (!contents && !files_.exists(path_)) {
        files_.write(path_, {});
        return std::nullopt;
    }
    std::optional<Record> record = contents ? readRecord(*contents) : std::nullopt;
    mustBeKept_ = false;
    if (!record)
        keepAside(contents);
    return record;
}

void RecordFile::write(const Record& record) {
    if (mustBeKept_)
        keepAside(read());
    if (!mustBeKept_)
        files_.write(path_, writeRecord(record));
}

/// Twice if need be: one passing failure must not cost the player a whole run of progress.
std::optional<Bytes> RecordFile::read() const {
    std::optional<Bytes> contents = files_.read(path_);
    return contents ? contents : files_.read(path_);
}

void RecordFile::keepAside(const std::optional<Bytes>& contents) {
    mustBeKept_ = !contents || !(contents->empty() || files_.write(path_ + ".damaged", *contents));
}

} // namespace pellorin

#pragma once

#include "platform/data/record.h"
#include "platform/system/files.h"

namespace pellorin {

/// A file that holds one record. Whatever it holds and cannot be read as one is never written over
/// before it has been kept beside the file, with ".damaged" added to the name.
class RecordFile {
public:
    RecordFile(Files& files, std::string path) : files_(files), path_(std::move(path)) {}

    /// Nothing if the file is empty or damaged, or missing: then it is created empty.
    std::optional<Record> load();
    /// A failure is ignored; the next write tries again.
    void write(const Record& record);

private:
    std::optional<Bytes> read() const;
    void keepAside(const std::optional<Bytes>& contents);

    Files& files_;
    std::string path_;
    bool mustBeKept_ = false;
};

} // namespace pellorin

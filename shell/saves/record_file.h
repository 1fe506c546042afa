#pragma once

#include "platform/data/record.h"
#include "platform/system/files.h"

namespace pellorin {

/// A file that holds one record. Whatever it holds and cannot be read as one is never written over
/// before it has been kept beside the file, with ".damaged" added to the name. A file that the
/// device fails to read is no damaged file: it is never written over in this run.
class RecordFile {
public:
    RecordFile(Files& files, std::string path) : files_(files), path_(std::move(path)) {}

    /// Nothing if the file is empty, damaged or unreadable, or missing: then it is created empty.
    std::optional<Record> load();
    /// A failure is ignored; the next write tries again.
    void write(const Record& record);

    /// Since the last load: the file is there, but the device would not give its contents.
    bool isUnreadable() const { return unreadable_; }

private:
    std::optional<Bytes> read() const;
    void keepAside(const std::optional<Bytes>& contents);

    Files& files_;
    std::string path_;
    bool mustBeKept_ = false;
    bool unreadable_ = false;
};

} // namespace pellorin

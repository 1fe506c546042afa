#pragma once

// Records in the Action Message Format, version 3.

#include "platform/core/bytes.h"
#include "platform/data/record.h"

namespace pellorin {

/// Nothing unless the bytes start with one whole object. Any input is safe: what nests too deeply
/// or would unfold to too much is refused, and a reference to a value from inside itself is
/// undefined.
std::optional<Record> readRecord(ByteView bytes);

Bytes writeRecord(const Record& record);

} // namespace pellorin

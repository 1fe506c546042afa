/*
 * Wraps POSIX descriptors for reading and replacing whole files. Failures come back as empty or
 * false, and `replaceFile` leaves `errno` for its caller to explain.
 */
#include "platform/backends/posix/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pellorin {

Descriptor::~Descriptor() {
    if (number_ >= 0)
        close(number_);
}

bool Descriptor::writeAll(ByteView bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(number_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted write gives -1, which counts as 0 bytes, so the same bytes are tried
        // again.
        bytes = bytes.subspan(std::max<ssize_t>(written, 0));
    }
    return true;
}

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // A folder can also be opened for reading, hence the test for a regular file.
    if (!file || fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    Bytes contents(status.st_size);
    for (std::size_t filled = 0; filled < contents.size();) {
        const ssize_t count = read(file.number(), &contents[filled], contents.size() - filled);
        // Zero means that the file ended before the size measured above, so no shortened contents
        // are returned.
        if (count == 0 || (count < 0 && errno != EINTR))
            return std::nullopt;
        filled += std::max<ssize_t>(count, 0);
    }
    return contents;
}

bool replaceFile(const std::filesystem::path& path, ByteView contents) {
    std::error_code ignored; // A folder that cannot be made fails the open.
    create_directories(path.parent_path(), ignored);

    // Beside the target, because a rename replaces a file in one step only within one file system.
    const std::string temporary = path.string() + ".new";
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file)
        return false;
    if (!file.writeAll(contents) || fsync(file.number()) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // `unlink` may overwrite `errno`.
        const int reason = errno;
        unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    // Syncing the folder makes the rename itself last through a power cut.
    fsync(Descriptor(open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC)).number());
    return true;
}

} // namespace pellorin

/*
 * Maps the game's paths into folders under the data home and does the file work there. Every
 * operation goes through `locate`, whose empty path makes it fail. Reads and writes happen at
 * once, while copy, move, remove and the permission request run in a later scheduler event, which
 * also calls `done`.
 */
#include "platform/backends/posix/disk_files.h"

#include "platform/backends/posix/descriptor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace pellorin {

DiskFiles::DiskFiles(Scheduler& scheduler, const std::filesystem::path& dataHome)
    : scheduler_(scheduler), dataHome_(absolute(dataHome)) {}

// With permission, `/mnt/a` becomes `pellorin-device/mnt/a` and `save/b` becomes
// `pellorin/save/b`, both under the data home. A path with a `..` part is refused.
std::filesystem::path DiskFiles::locate(const std::string& path) const {
    const std::filesystem::path given(path);
    if (std::count(given.begin(), given.end(), "..") > 0 ||
        (!permitted_ && path.starts_with("/mnt/")))
        return {};
    return dataHome_ / (given.is_absolute() ? "pellorin-device" : "pellorin") /
           given.relative_path();
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::exists(locate(path), ignored);
}

std::optional<Bytes> DiskFiles::read(const std::string& path) const {
    return readFile(locate(path));
}

bool DiskFiles::write(const std::string& path, ByteView contents) {
    const std::filesystem::path file = locate(path);
    // Without this test an empty path would have `replaceFile` create a file named `.new` in the
    // working directory.
    if (file.empty())
        return false;
    if (replaceFile(file, contents))
        return true;
    // Told once per object, so that repeated saves do not flood the output.
    if (!std::exchange(failureTold_, true))
        fmt::print(stderr, "pellorin: cannot write {} ({}); progress may not be saved\n",
                   file.string(), std::strerror(errno));
    return false;
}

Handle DiskFiles::copy(const std::string& from, const std::string& to, Done done) {
    return later([=, this] { return copyNow(from, to); }, std::move(done));
}

Handle DiskFiles::move(const std::string& from, const std::string& to, Done done) {
    return later([=, this] { return moveNow(from, to); }, std::move(done));
}

Handle DiskFiles::remove(const std::string& path, Done done) {
    return later([=, this] { return removeNow(path); }, std::move(done));
}

Handle DiskFiles::requestPermission(Done answer) {
    // Reads the permission when the event runs, not when it was asked for.
    return later([this] { return permitted_; }, std::move(answer));
}

Handle DiskFiles::later(std::function<bool()> work, Done done) {
    return scheduler_.after(0s, [work = std::move(work), done = std::move(done)] { done(work()); });
}

bool DiskFiles::copyNow(const std::string& from, const std::string& to) {
    const std::optional<Bytes> contents = read(from);
    return contents && write(to, *contents);
}

bool DiskFiles::moveNow(const std::string& from, const std::string& to) {
    // Moving a file onto itself, as from `a/./b` to `a/b`, must not end by removing the only copy.
    const bool samePlace = locate(from).lexically_normal() == locate(to).lexically_normal();
    return copyNow(from, to) && (samePlace || removeNow(from));
}

bool DiskFiles::removeNow(const std::string& path) const {
    std::error_code ignored;
    // Also false if there was nothing to remove.
    return std::filesystem::remove(locate(path), ignored);
}

} // namespace pellorin

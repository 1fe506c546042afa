/*
 * Makes a uniquely named folder for temporary files and removes it, with all it holds, when the
 * object ends.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace pellorin {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "pellorin-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so the path is kept only
        // afterwards.
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace pellorin

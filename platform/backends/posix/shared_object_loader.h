#pragma once

#include "platform/system/module_loader.h"

#include <filesystem>

namespace pellorin {

/// Loads every module from a private copy in memory, so that the bytes that were checked are the
/// bytes that run, and no two loads share any state.
class SharedObjectLoader final : public ModuleLoader {
public:
    /// Without a key, no module from outside is accepted.
    SharedObjectLoader(std::filesystem::path folder, std::string verifyingKey)
        : folder_(std::move(folder)), verifyingKey_(std::move(verifyingKey)) {}

    std::unique_ptr<Module> loadShipped(const std::string& name) override;
    std::unique_ptr<Module> loadSigned(const std::string& name, ByteView signedFile) override;

private:
    std::filesystem::path folder_;
    std::string verifyingKey_;
};

} // namespace pellorin

#pragma once

#include "platform/core/bytes.h"
#include "platform/system/module.h"

#include <string>

namespace pellorin {

/// No download of a module may be larger.
inline constexpr std::size_t largestSignedModule = 64 << 20;

/// A loaded module, with state of its own. Destroying it unloads its code, so remove its clips
/// first and then hand it to `Stage::retire`.
class Module {
public:
    virtual ~Module() = default;

    /// A new instance of the named class; null if the module has none.
    virtual std::unique_ptr<Clip> create(std::string_view className,
                                         const ModuleContext& context) const = 0;
};

/// Names are without the extension: "Game9". A load that fails gives null, and says why in one line
/// on standard error.
class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;

    /// A module that lies beside the application.
    virtual std::unique_ptr<Module> loadShipped(const std::string& name) = 0;
    /// A module from outside. None of its code runs unless the publisher signed these very bytes
    /// under this name and for this interface version.
    virtual std::unique_ptr<Module> loadSigned(const std::string& name, ByteView signedFile) = 0;
};

} // namespace pellorin

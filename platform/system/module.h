#pragma once

// What a module file exports. It defines, once:
//
//     PELLORIN_MODULE({"lang_mc", &create<LanguagePage>}, ...)

#include <memory>
#include <span>
#include <string_view>

namespace pellorin {

class Audio;
class Clip;
class Random;
class Stage;

/// Raised whenever a header that modules are built against changes its layout.
inline constexpr int moduleInterfaceVersion = 1;
inline constexpr std::string_view moduleExtension = ".so";

/// All that a module is handed of the platform.
struct ModuleContext {
    Stage& stage;
    Audio& audio;
    Random& random;
};

struct ModuleClass {
    std::string_view name;
    std::unique_ptr<Clip> (*create)(const ModuleContext&);
};

struct ModuleEntry {
    int interfaceVersion;
    std::span<const ModuleClass> classes;
};

template <typename T>
std::unique_ptr<Clip> create(const ModuleContext& context) {
    return std::make_unique<T>(context);
}

} // namespace pellorin

#define PELLORIN_MODULE(...)                                                                       \
    static constexpr ::pellorin::ModuleClass pellorinClasses[]{__VA_ARGS__};                       \
    extern "C" __attribute__((visibility("default")))                                              \
    const ::pellorin::ModuleEntry pellorinModule{::pellorin::moduleInterfaceVersion,               \
                                                 pellorinClasses};

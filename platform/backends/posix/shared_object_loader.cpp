/*
 * Turns sealed bytes into a running module. Shipped files and signed ones, once verified, meet in
 * `loadSealed`, which checks the checksum, copies the object into an anonymous memory file and
 * opens it from there. Any failure prints its reason and gives null.
 */
#include "platform/backends/posix/shared_object_loader.h"

#include "platform/backends/posix/descriptor.h"
#include "platform/backends/posix/module_file.h"
#include "platform/core/owned.h"
#include "platform/display/clip.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/mman.h>

namespace pellorin {
namespace {

using Library = Owned<void, dlclose>;

// Leads to the memory file only while its descriptor is open.
std::string pathOf(const Descriptor& memory) {
    return fmt::format("/proc/self/fd/{}", memory.number());
}

class SharedObject final : public Module {
public:
    SharedObject(Descriptor memory, Library library, const ModuleEntry& entry)
        : memory_(std::move(memory)), library_(std::move(library)), entry_(entry) {}

    ~SharedObject() override {
        // Closed by hand, because the member would otherwise go only after this body, and the test
        // below would always find the library loaded.
        library_.reset();
        // A library is known by its path. If it will not go, the next must not be given the same
        // one.
        if (Library(dlopen(pathOf(memory_).c_str(), RTLD_NOW | RTLD_NOLOAD)))
            memory_.release();
    }

    std::unique_ptr<Clip> create(std::string_view className,
                                 const ModuleContext& context) const override {
        const auto found = std::ranges::find(entry_.classes, className, &ModuleClass::name);
        // An unknown class gives null. The clip's code lies in the library, so the module must
        // outlive it.
        return found != entry_.classes.end() ? found->create(context) : nullptr;
    }

private:
    Descriptor memory_;
    Library library_;
    // Lies inside the loaded library, and is valid only as long as `library_` is.
    const ModuleEntry& entry_;
};

std::unique_ptr<Module> refuse(std::string_view name, std::string_view reason) {
    fmt::print(stderr, "pellorin: cannot load {}{}: {}\n", name, moduleExtension, reason);
    return nullptr;
}

std::unique_ptr<Module> loadSealed(const std::string& name, ByteView sealed) {
    const std::optional<ByteView> sharedObject = unseal(sealed);
    if (!sharedObject)
        return refuse(name, "the file is damaged");
    Descriptor memory(memfd_create(name.c_str(), MFD_CLOEXEC));
    if (!memory || !memory.writeAll(*sharedObject))
        return refuse(name, "there is no memory for it");

    // RTLD_NOW makes an unresolved symbol fail here instead of at its first call, and RTLD_LOCAL
    // keeps the module's symbols from serving later loads.
    Library library(dlopen(pathOf(memory).c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library)
        return refuse(name, dlerror());
    const auto* entry = static_cast<const ModuleEntry*>(dlsym(library.get(), "pellorinModule"));
    // Checked before the entry's classes are used, since another version may lay them out
    // differently.
    if (entry == nullptr || entry->interfaceVersion != moduleInterfaceVersion)
        return refuse(name, "it is not for this version of the game");
    return std::make_unique<SharedObject>(std::move(memory), std::move(library), *entry);
}

} // namespace

std::unique_ptr<Module> SharedObjectLoader::loadShipped(const std::string& name) {
    const std::optional<Bytes> sealed = readFile(folder_ / (name + std::string(moduleExtension)));
    return sealed ? loadSealed(name, *sealed) : refuse(name, "the file is missing or unreadable");
}

std::unique_ptr<Module> SharedObjectLoader::loadSigned(const std::string& name,
                                                       ByteView signedFile) {
    // A view into `signedFile`; `loadSealed` copies the object out before this returns.
    const std::optional<ByteView> sealed = verifyModule(signedFile, name, verifyingKey_);
    return sealed ? loadSealed(name, *sealed) : refuse(name, "it is not signed for this use");
}

} // namespace pellorin

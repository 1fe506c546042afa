#pragma once

// The two forms in which a module's shared object is handed round.
//
// Sealed, as it ships:  shared object | BLAKE2b of it
// Signed, as it is served:  "Pellorin module <interface version> <name>\n" | sealed | Ed25519 of
// both

#include "platform/core/bytes.h"
#include "platform/system/module.h"

#include <optional>
#include <string>

namespace pellorin {

Bytes seal(ByteView sharedObject);
/// The shared object; nothing if it has been damaged.
std::optional<ByteView> unseal(ByteView sealed);

/// In hexadecimal.
struct KeyPair {
    std::string verifying;
    std::string secret;
};

KeyPair makeKeyPair();

/// Throws `std::runtime_error` if that is not a secret key.
Bytes signModule(ByteView sealed, std::string_view name, std::string_view secretKey,
                 int interfaceVersion = moduleInterfaceVersion);
/// The sealed module; nothing unless it was signed under this name for this interface version.
std::optional<ByteView> verifyModule(ByteView signedFile, std::string_view name,
                                     std::string_view verifyingKey);

} // namespace pellorin

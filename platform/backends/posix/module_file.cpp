/*
 * Packs and checks modules in two layers. `seal` appends a checksum, which shows damage but not
 * origin; `signModule` puts a header before the sealed bytes and a signature over both after them.
 * `verifyModule` undoes the outer layer and `unseal` the inner one. Both return views into their
 * input, which must outlive the result.
 */
#include "platform/backends/posix/module_file.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>

namespace pellorin {
namespace {

// Called before each use of the library, since repeated calls of `sodium_init` do no harm.
void startSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::array<std::uint8_t, crypto_generichash_BYTES> checksumOf(ByteView bytes) {
    startSodium();
    std::array<std::uint8_t, crypto_generichash_BYTES> checksum{};
    crypto_generichash(checksum.data(), checksum.size(), bytes.data(), bytes.size(), nullptr, 0);
    return checksum;
}

// The length is compared first, because a shorter text would convert without an error and fill
// only part of the key.
template <std::size_t Size>
std::optional<std::array<std::uint8_t, Size>> keyFrom(std::string_view hex) {
    startSodium();
    std::array<std::uint8_t, Size> key{};
    if (hex.size() != 2 * Size ||
        sodium_hex2bin(key.data(), Size, hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
        return std::nullopt;
    return key;
}

// The newline closes the name, so the header for `a` is not the beginning of the one for `ab`.
std::string headerFor(std::string_view name, int interfaceVersion) {
    return fmt::format("Pellorin module {} {}\n", interfaceVersion, name);
}

Bytes joined(ByteView first, ByteView second) {
    Bytes both(first.size() + second.size());
    // The inner copy returns the place where it stopped, and the second part goes there.
    std::ranges::copy(second, std::ranges::copy(first, both.begin()).out);
    return both;
}

} // namespace

Bytes seal(ByteView sharedObject) {
    return joined(sharedObject, checksumOf(sharedObject));
}

std::optional<ByteView> unseal(ByteView sealed) {
    // Keeps the subtraction below from wrapping round on a short input.
    if (sealed.size() < crypto_generichash_BYTES)
        return std::nullopt;
    const ByteView sharedObject = sealed.first(sealed.size() - crypto_generichash_BYTES);
    if (!std::ranges::equal(checksumOf(sharedObject), sealed.last(crypto_generichash_BYTES)))
        return std::nullopt;
    return sharedObject;
}

KeyPair makeKeyPair() {
    startSodium();
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> verifying{};
    std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret{};
    crypto_sign_keypair(verifying.data(), secret.data());
    // Two digits for each byte, leading zeros included, as `keyFrom` expects exactly twice the
    // key's size.
    return {fmt::format("{:02x}", fmt::join(verifying, "")),
            fmt::format("{:02x}", fmt::join(secret, ""))};
}

Bytes signModule(ByteView sealed, std::string_view name, std::string_view secretKey,
                 int interfaceVersion) {
    const auto key = keyFrom<crypto_sign_SECRETKEYBYTES>(secretKey);
    if (!key)
        throw std::runtime_error("that is not a secret key");
    // The header is part of the signed message, so a signature holds for one name and one
    // interface version only.
    const Bytes message = joined(asBytes(headerFor(name, interfaceVersion)), sealed);
    std::array<std::uint8_t, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), key->data());
    return joined(message, signature);
}

std::optional<ByteView> verifyModule(ByteView signedFile, std::string_view name,
                                     std::string_view verifyingKey) {
    const auto key = keyFrom<crypto_sign_PUBLICKEYBYTES>(verifyingKey);
    // Built from what the caller expects, not read from the file. The size test below also keeps
    // the later slices within bounds.
    const std::string header = headerFor(name, moduleInterfaceVersion);
    if (!key || signedFile.size() < header.size() + crypto_sign_BYTES ||
        !asText(signedFile).starts_with(header))
        return std::nullopt;

    const ByteView message = signedFile.first(signedFile.size() - crypto_sign_BYTES);
    if (crypto_sign_verify_detached(signedFile.last(crypto_sign_BYTES).data(), message.data(),
                                    message.size(), key->data()) != 0)
        return std::nullopt;
    return message.subspan(header.size());
}

} // namespace pellorin

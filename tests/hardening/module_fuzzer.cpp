// No change to a signed module gets past the check. The input is tried as it is, and as a list of
// changes to a module that is properly signed.

#include "platform/backends/posix/module_file.h"

#include <cstdlib>

using namespace pellorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const KeyPair keys = makeKeyPair();
    static const Bytes genuine =
        signModule(seal(asBytes("a shared object")), "Game11", keys.secret);

    const ByteView input(data, size);
    unseal(input);
    if (verifyModule(input, "Game11", keys.verifying))
        std::abort();

    Bytes altered = genuine;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        if (data[i] < altered.size())
            altered[data[i]] ^= data[i + 1];
        else
            altered.resize(data[i + 1]);
    }
    if (verifyModule(altered, "Game11", keys.verifying).has_value() != (altered == genuine))
        std::abort();
    return 0;
}

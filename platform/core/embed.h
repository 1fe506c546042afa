#pragma once

#include "platform/core/bytes.h"

/// Puts a file into the binary, and defines `name()` to give its bytes. Use it at global scope.
#define PELLORIN_EMBED(name, file)                                                                 \
    asm(".pushsection .rodata\n" #name "Begin:\n.incbin \"" file "\"\n" #name                      \
        "End:\n.popsection");                                                                      \
    extern "C" [[gnu::visibility("hidden")]] const std::uint8_t name##Begin[], name##End[];        \
    static pellorin::ByteView name() {                                                             \
        return {name##Begin, name##End};                                                           \
    }

#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace pellorin {

/// libcurl, loaded by the first call. It brings some thirty libraries with it, which would cost
/// every launch a fifth of its time though most runs download nothing.
inline void* curlLibrary() {
    static void* const library = dlopen("libcurl.so.4", RTLD_NOW);
    return library;
}

/// The function of that name, with the type that curl's header gives it. The library must be there.
#define LIBCURL(name) (reinterpret_cast<decltype(&(name))>(dlsym(curlLibrary(), #name)))

} // namespace pellorin

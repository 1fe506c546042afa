# How everything is compiled, and where it lands.

option(PELLORIN_WARNINGS_AS_ERRORS "Stop the build on a compiler warning" OFF)
option(PELLORIN_SANITIZE "Build with AddressSanitizer, UBSan and the fuzzers; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs, shared libraries and modules lie side by side and find each other there.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
# A module is loaded from memory and has no folder of its own: it searches the program's.
add_link_options(LINKER:--disable-new-dtags)
# Each library costs time at launch, so a program gets only those that it calls.
add_link_options(LINKER:--as-needed)

# Tables name only the fields they need, and g++ 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(PELLORIN_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(PELLORIN_SANITIZE)
  add_compile_options(-O1 -gline-tables-only -fsanitize=address,undefined,fuzzer-no-link
                      -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,fuzzer-no-link)
else()
  # A library or module can use only what its target links: this keeps the layers apart.
  add_link_options(LINKER:--no-undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})

# The kinds of target that the project is made of.

include(GoogleTest)

# For code that goes into a module: its symbols are hidden and not unique, so that its statics are the
# module's own and go when that is unloaded.
function(pellorin_keep_symbols_private target)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# pellorin_add_module(<target> [FILE <name>] [DIRECTORY <folder>] SOURCES ... [LINKS ...])
#
# A loadable module, "<name>.so", sealed with a checksum so that damage is found before it runs.
function(pellorin_add_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;DIRECTORY" "SOURCES;LINKS")
  add_library(${target} MODULE ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE pellorin_platform ${arg_LINKS})
  pellorin_keep_symbols_private(${target})
  set_target_properties(${target} PROPERTIES PREFIX "")
  add_dependencies(${target} pellorin-sign)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND pellorin-sign seal $<TARGET_FILE:${target}> VERBATIM)
  if(arg_FILE)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "${arg_FILE}")
  endif()
  if(arg_DIRECTORY)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${arg_DIRECTORY}")
  endif()
endfunction()

# pellorin_add_test(<target> [PREFIX <text>] SOURCES ... [LINKS ...])
function(pellorin_add_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "SOURCES;LINKS")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE pellorin_platform GTest::gmock GTest::gtest_main ${arg_LINKS})
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}"
    DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

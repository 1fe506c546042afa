# pellorin_embed_art(<target> FUNCTION <name> HEADER <file> DIRECTORY <folder> [TEXTS <domain>...])
#
# Bakes each SVG of the folder, packs the drawings with the folder's sounds into the target, and
# generates the header, which declares `const ArtLibrary& <name>()`.

option(PELLORIN_DRAFT_ART "Let English stand in for missing translations" OFF)

function(pellorin_embed_art target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FUNCTION;HEADER;DIRECTORY" "TEXTS")
  get_filename_component(folder ${arg_DIRECTORY} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}.art)

  set(options --root ${PROJECT_SOURCE_DIR} $<$<BOOL:${PELLORIN_DRAFT_ART}>:--draft>)
  foreach(domain ${arg_TEXTS})
    list(APPEND options --texts ${PROJECT_SOURCE_DIR}/po/${domain})
  endforeach()
  # The libraries that the baker uses leak by design.
  set(bake ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:pellorin-bake>)

  file(GLOB scenes CONFIGURE_DEPENDS ${folder}/*.svg)
  file(GLOB packed CONFIGURE_DEPENDS ${folder}/*.wav)
  foreach(scene ${scenes})
    get_filename_component(name ${scene} NAME_WE)
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${scene})
    add_custom_command(OUTPUT ${out}/${name}.drawing
      COMMAND ${bake} draw ${options} ${scene} -o ${out}/${name}.drawing
      DEPENDS ${scene} pellorin-bake
      DEPFILE ${out}/${name}.drawing.d
      COMMENT "Baking ${shown}" VERBATIM COMMAND_EXPAND_LISTS)
    list(APPEND packed ${out}/${name}.drawing)
  endforeach()

  set(pack ${out}/art.pack)
  add_custom_command(OUTPUT ${pack}
    COMMAND ${bake} pack ${packed} -o ${pack}
    DEPENDS ${packed} pellorin-bake
    COMMENT "Packing the art of ${target}" VERBATIM)

  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_art.h.in ${out}/${arg_HEADER})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_art.cpp.in ${out}/art.cpp)
  set_source_files_properties(${out}/art.cpp PROPERTIES OBJECT_DEPENDS ${pack})
  target_sources(${target} PRIVATE ${out}/art.cpp)
  target_include_directories(${target} PRIVATE ${out})
endfunction()

# pellorin_embed_art(<target> FUNCTION <name> HEADER <file> DIRECTORY <folder> [TEXTS <domain>...])
#
# Bakes each SVG of the folder, packs the drawings with the folder's sounds into the target, and
# generates the header, which declares `const ArtLibrary& <name>()`. The first domain is the folder's
# own: where several hold a text, its translation is the one used.

option(PELLORIN_DRAFT_ART "Let English stand in for missing translations" OFF)
set(PELLORIN_ART_FROM "" CACHE PATH "Another build folder, whose baked art is used as it is")

function(pellorin_bake_pack target folder out)
  set(options --root ${PROJECT_SOURCE_DIR} $<$<BOOL:${PELLORIN_DRAFT_ART}>:--draft>)
  foreach(domain ${ARGN})
    list(APPEND options --texts ${PROJECT_SOURCE_DIR}/po/${domain})
  endforeach()

  file(GLOB scenes CONFIGURE_DEPENDS ${folder}/*.svg)
  file(GLOB packed CONFIGURE_DEPENDS ${folder}/*.wav)
  foreach(scene ${scenes})
    get_filename_component(name ${scene} NAME_WE)
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${scene})
    add_custom_command(OUTPUT ${out}/${name}.drawing
      COMMAND pellorin-bake draw ${options} ${scene} -o ${out}/${name}.drawing
      DEPENDS ${scene} pellorin-bake
      DEPFILE ${out}/${name}.drawing.d
      COMMENT "Baking ${shown}" VERBATIM COMMAND_EXPAND_LISTS)
    list(APPEND packed ${out}/${name}.drawing)
  endforeach()

  add_custom_command(OUTPUT ${out}/art.pack
    COMMAND pellorin-bake pack ${packed} -o ${out}/art.pack
    DEPENDS ${packed} pellorin-bake
    COMMENT "Packing the art of ${target}" VERBATIM)
endfunction()

function(pellorin_embed_art target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FUNCTION;HEADER;DIRECTORY" "TEXTS")
  get_filename_component(folder ${arg_DIRECTORY} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}.art)

  set(pack ${out}/art.pack)
  if(PELLORIN_ART_FROM)
    string(REPLACE ${PROJECT_BINARY_DIR} ${PELLORIN_ART_FROM} pack ${pack})
  else()
    pellorin_bake_pack(${target} ${folder} ${out} ${arg_TEXTS})
  endif()

  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_art.h.in ${out}/${arg_HEADER})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_art.cpp.in ${out}/art.cpp)
  set_source_files_properties(${out}/art.cpp PROPERTIES OBJECT_DEPENDS ${pack})
  target_sources(${target} PRIVATE ${out}/art.cpp)
  target_include_directories(${target} PRIVATE ${out})
endfunction()

# vespera_gzip_installieren(<datei> <ziel>): installs <datei> compressed as <name>.gz into
# <ziel>, as Debian wants man pages and the changelog. gzip -9n leaves out name and time,
# so the same file gives the same bytes (reproducible package).
include_guard(GLOBAL)
find_program(VESPERA_GZIP gzip REQUIRED)

function(vespera_gzip_installieren datei ziel)
  get_filename_component(name ${datei} NAME)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/komprimiert/${name}.gz)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/komprimiert)
  add_custom_command(OUTPUT ${gz}
    COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" sh ${VESPERA_GZIP} ${datei} ${gz}
    DEPENDS ${datei}
    COMMENT "gzip ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "vespera_gz_${name}" ziel_name)
  add_custom_target(${ziel_name} ALL DEPENDS ${gz})
  install(FILES ${gz} DESTINATION ${ziel})
endfunction()

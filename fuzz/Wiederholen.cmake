# The fuzz targets' inputs in the normal test run (included from tests/CMakeLists.txt,
# without libFuzzer, with any compiler): each target's source linked with
# fuzz/wiederholen.cpp replays every file of fuzz/seeds/<ziel>/ and of
# fuzz/funde/<ziel>/ (inputs that once failed, when committed) once. The folders are
# read when the test runs, so new seeds and findings need no change here.
# The replaying main is compiled once and linked into every target's program.
add_library(vespera_fuzz_wiederholer OBJECT ${PROJECT_SOURCE_DIR}/fuzz/wiederholen.cpp)
set_target_properties(vespera_fuzz_wiederholer PROPERTIES AUTOMOC OFF)
function(vespera_fuzz_wiederholen name)
  set(quellen ${PROJECT_SOURCE_DIR}/fuzz)
  set(ziel ${name}_wiederholen)
  add_executable(${ziel} ${quellen}/${name}.cpp)
  target_link_libraries(${ziel} PRIVATE vespera_fuzz_wiederholer ${ARGN})
  set_target_properties(${ziel} PROPERTIES AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME fuzz.${name}
    COMMAND ${ziel} ${quellen}/seeds/${name} ${quellen}/funde/${name})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120)
endfunction()

vespera_fuzz_wiederholen(datensatz_fuzz vespera_core)
vespera_fuzz_wiederholen(einstellungsdatei_fuzz vespera_core)
vespera_fuzz_wiederholen(rtf_fuzz vespera_core)
if(TARGET vespera_import)
  vespera_fuzz_wiederholen(xml_import_fuzz vespera_import)
  vespera_fuzz_wiederholen(text_import_fuzz vespera_import)
  vespera_fuzz_wiederholen(zip_import_fuzz vespera_import)
endif()

# The libFuzzer targets beside the settings reader's (clang only, configured with -DUMBRIX_FUZZ=ON).
# Each is built from <name>.cpp, and its seeds in <folder> are run once as a test, as a quick check
# that the reader survives them.
function(umbrix_fuzz_ziel name ordner muster)
  add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE Umbrix::core Umbrix::warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/fuzz)
  file(GLOB saat CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${ordner}/${muster})
  add_test(NAME ${name}_saat COMMAND ${name} ${saat})
endfunction()

umbrix_fuzz_ziel(hpgl_dxf_fuzz hpgl_corpus *.plt)
umbrix_fuzz_ziel(karte_fuzz karte_corpus *.dat)
umbrix_fuzz_ziel(gitter_fuzz gitter_corpus *.asc)
umbrix_fuzz_ziel(horizont_fuzz horizont_corpus *.ele)
umbrix_fuzz_ziel(farben_datum_fuzz farben_datum_corpus *.ini)

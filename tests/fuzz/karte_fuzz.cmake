# libFuzzer target for the map text reader (clang only, configured with -DUMBRIX_FUZZ=ON).
add_executable(karte_fuzz ${CMAKE_CURRENT_LIST_DIR}/karte_fuzz.cpp)
target_link_libraries(karte_fuzz PRIVATE Umbrix::core Umbrix::warnings)
target_link_options(karte_fuzz PRIVATE -fsanitize=fuzzer)
set_target_properties(karte_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/fuzz)

# Every seed once, as a quick check that the reader survives them.
file(GLOB UMBRIX_KARTE_SAAT CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/karte_corpus/*.dat)
add_test(NAME karte_fuzz_saat COMMAND karte_fuzz ${UMBRIX_KARTE_SAAT})

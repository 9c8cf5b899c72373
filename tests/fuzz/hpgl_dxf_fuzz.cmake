# libFuzzer target for the HP-GL to DXF converter (clang only, configured with -DUMBRIX_FUZZ=ON).
add_executable(hpgl_dxf_fuzz ${CMAKE_CURRENT_LIST_DIR}/hpgl_dxf_fuzz.cpp)
target_link_libraries(hpgl_dxf_fuzz PRIVATE Umbrix::core Umbrix::warnings)
target_link_options(hpgl_dxf_fuzz PRIVATE -fsanitize=fuzzer)
set_target_properties(hpgl_dxf_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/fuzz)

# Every seed once, as a quick check that the converter survives them.
file(GLOB UMBRIX_HPGL_SAAT CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/hpgl_corpus/*.plt)
add_test(NAME hpgl_dxf_fuzz_saat COMMAND hpgl_dxf_fuzz ${UMBRIX_HPGL_SAAT})

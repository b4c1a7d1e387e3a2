# Small helpers shared by the subdirectories.

# Links a Windows program statically so that it imports system DLLs only.
function(tilvera_static_windows_program target)
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
endfunction()

# The native test build can take the Windows build's tests into its own CTest
# run, so that one summary covers every tier.
function(tilvera_include_foreign_tests build_dir)
  if(NOT build_dir)
    return()
  endif()
  set(include_file "${CMAKE_BINARY_DIR}/include_windows_tests.cmake")
  file(WRITE "${include_file}" "subdirs(\"${build_dir}\")\n")
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

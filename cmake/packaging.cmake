# What `cmake --install` and CPack give: the DLL and its import libraries, the static library, the
# headers of both, the files for find_package(sdtapi), the toolchain file and the examples.
include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/sdtapi)

install(TARGETS sdtapi sdtapi_core EXPORT sdtapi)
install(FILES ${PROJECT_BINARY_DIR}/lib/sdtapi.lib TYPE LIB)
install(FILES include/sdtapi.h TYPE INCLUDE)
install(DIRECTORY src/ ${PROJECT_BINARY_DIR}/generated/ DESTINATION include/sdtapi
        FILES_MATCHING PATTERN *.h PATTERN win32 EXCLUDE PATTERN posix EXCLUDE PATTERN dll EXCLUDE)
install(DIRECTORY examples DESTINATION .)

# The static library links only with the compiler that built it: the package brings that toolchain
# file, under the name that the examples give.
if(CMAKE_TOOLCHAIN_FILE)
  install(FILES ${CMAKE_TOOLCHAIN_FILE} DESTINATION cmake RENAME mingw-i686.cmake)
endif()

# The README's links into the sources lead to where the package has those headers.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
file(READ README.md readme)
string(REPLACE "](src/" "](include/sdtapi/" readme "${readme}")
string(REPLACE "](config/" "](include/sdtapi/config/" readme "${readme}")
file(WRITE ${PROJECT_BINARY_DIR}/package/README.md "${readme}")
install(FILES ${PROJECT_BINARY_DIR}/package/README.md ARCHITECTURE.md DESTINATION .)

install(EXPORT sdtapi NAMESPACE sdtapi:: FILE sdtapi-targets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(sdtapi-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/sdtapi-config.cmake ${PROJECT_BINARY_DIR}/sdtapi-config-version.cmake
        DESTINATION ${package_folder})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME sdtapi-${PROJECT_VERSION}-win32)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

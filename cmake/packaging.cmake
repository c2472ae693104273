# What `cmake --install` and CPack give: the DLL and its import libraries, the static library, the
# headers of both, and the files for find_package(sdtapi).
include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/sdtapi)

install(TARGETS sdtapi sdtapi_core EXPORT sdtapi)
install(FILES ${PROJECT_BINARY_DIR}/lib/sdtapi.lib TYPE LIB)
install(FILES include/sdtapi.h TYPE INCLUDE)
install(DIRECTORY src/ ${PROJECT_BINARY_DIR}/generated/ DESTINATION include/sdtapi
        FILES_MATCHING PATTERN *.h PATTERN win32 EXCLUDE PATTERN posix EXCLUDE PATTERN dll EXCLUDE)
install(FILES README.md ARCHITECTURE.md DESTINATION .)

install(EXPORT sdtapi NAMESPACE sdtapi:: FILE sdtapi-targets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(sdtapi-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/sdtapi-config.cmake ${PROJECT_BINARY_DIR}/sdtapi-config-version.cmake
        DESTINATION ${package_folder})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME sdtapi-${PROJECT_VERSION}-win32)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

# What find_package(sdtapi) reads: sdtapi::sdtapi is the DLL, sdtapi::core the static library.
include("${CMAKE_CURRENT_LIST_DIR}/sdtapi-targets.cmake")

# Microsoft's compiler, and those that stand in for it, link an import library of their own.
if(MSVC OR CMAKE_C_SIMULATE_ID STREQUAL "MSVC" OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
  get_filename_component(_sdtapi_implib "${CMAKE_CURRENT_LIST_DIR}/../../sdtapi.lib" ABSOLUTE)
  get_target_property(_sdtapi_configurations sdtapi::sdtapi IMPORTED_CONFIGURATIONS)
  foreach(_sdtapi_configuration IN LISTS _sdtapi_configurations)
    set_property(TARGET sdtapi::sdtapi
                 PROPERTY IMPORTED_IMPLIB_${_sdtapi_configuration} "${_sdtapi_implib}")
  endforeach()
  unset(_sdtapi_implib)
  unset(_sdtapi_configurations)
endif()

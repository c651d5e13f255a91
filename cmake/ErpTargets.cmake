# One static library per layer, its sources found by glob so that new units need no CMake edit.
function(erp_add_layer NAME)
  cmake_parse_arguments(L "" "PCH" "DIRS;EXCLUDE;LINK" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${ex}")
  endforeach()
  list(FILTER sources EXCLUDE REGEX "\\.Pch\\.h$")
  add_library(${NAME} STATIC ${sources})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC ${L_LINK})
  set_target_properties(${NAME} PROPERTIES AUTOMOC ON)
  erp_speed_up(${NAME} ${L_PCH})
  erp_warnings(${NAME})
endfunction()

# Our own warning level; errors where ERP_WERROR asks for them (CI).
# GCC 12 at -O3 reports -Wrestrict inside std::string's own inlined copies where there is no
# overlap (a known false positive of that release); it stays a warning there.
function(erp_warnings NAME)
  target_compile_options(${NAME} PRIVATE -Wall -Wextra $<$<BOOL:${ERP_WERROR}>:-Werror>)
  if(ERP_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${NAME} PRIVATE -Wno-error=restrict)
  endif()
endfunction()

# Precompiled Qt headers and unity batches for a target. The moc step reads only our sources, so
# it does not wait for the libraries the target links (AUTOGEN_ORIGIN_DEPENDS): on two cores the
# screen library's moc then runs beside the core's compiles instead of after them.
function(erp_speed_up NAME PCH)
  set_target_properties(${NAME} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
  if(PCH)
    target_precompile_headers(${NAME} PRIVATE "${PROJECT_SOURCE_DIR}/${PCH}")
  endif()
  if(ERP_UNITY)
    set_target_properties(${NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
  endif()
endfunction()

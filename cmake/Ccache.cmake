# Use ccache when it is installed; precompiled headers need the relaxed checks below.
find_program(ERP_CCACHE ccache)
if(ERP_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${ERP_CCACHE})
endif()

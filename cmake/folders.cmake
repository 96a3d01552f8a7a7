# Makes a target of every source in a folder, except main.cpp. They are object libraries because components register
# themselves for layouts from static initialisers, which an archive would drop.
function(pellor_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    return()
  endif()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PUBLIC libraries)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# pellor_program(name main.cpp folder...) links a program from folder targets.
function(pellor_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE libraries ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

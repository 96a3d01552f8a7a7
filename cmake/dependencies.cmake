find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2
  freetype2 harfbuzz icu-uc
  pugixml sqlite3 libcurl
  fmt spdlog imgui stb)

# Everything is compiled with the same flags, so that one precompiled header serves every folder.
add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::Libraries Threads::Threads)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)

add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC libraries)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec4.hpp> <nlohmann/json.hpp>)

add_library(corvane_precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_precompile_headers(corvane_precompiled PRIVATE
  <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <span> <sstream> <string> <thread> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(corvane_use_precompiled target)
  target_precompile_headers(${target} REUSE_FROM corvane_precompiled)
endfunction()

# corvane_library(<folder> [SHALLOW] [PUBLIC libs...] [PRIVATE libs...])
# The sources in and below src/<folder> become corvane_<folder>, with "_" for "/".
function(corvane_library folder)
  cmake_parse_arguments(ARG "SHALLOW" "" "PUBLIC;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name corvane_${folder})
  set(glob GLOB_RECURSE)
  if(ARG_SHALLOW)
    set(glob GLOB)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  corvane_use_precompiled(${name})
endfunction()

# corvane_tests(<folder> libs...)
# The sources in tests/<folder> become the executable <folder>_tests, with "_" for "/".
function(corvane_tests folder)
  string(REPLACE "/" "_" name ${folder}_tests)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} corvane_test_basics)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  corvane_use_precompiled(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 900)
endfunction()

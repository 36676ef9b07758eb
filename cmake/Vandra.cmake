# Helpers shared by every module. A module is one folder of sources built into one static library;
# a layer (engine, sdk, game) is an interface target that links all of its modules.

# vandra_module(<name> LAYER <layer> [DEPS <targets>...])
# Builds every .cpp below the calling folder into library <name>.
function(vandra_module name)
  cmake_parse_arguments(M "" "LAYER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Shared, so that components registering themselves by name are always linked in.
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  if(M_LAYER)
    set_property(GLOBAL APPEND PROPERTY VANDRA_LAYER_${M_LAYER} ${name})
  endif()
endfunction()

# vandra_layer(<layer>): the interface target vandra_<layer> over all modules of the layer.
function(vandra_layer layer)
  get_property(mods GLOBAL PROPERTY VANDRA_LAYER_${layer})
  add_library(vandra_${layer} INTERFACE)
  target_link_libraries(vandra_${layer} INTERFACE ${mods})
endfunction()

# What every test runs with. Windows are drawn in software, so no test loads (and unloads) the machine's
# graphics libraries, whose start-up allocations LeakSanitizer could then no longer place; the
# suppressions name only system libraries.
# The GL driver keeps no shader cache for tests: nothing is written under the home folder, and no cache
# thread is still finishing when LeakSanitizer stops the threads at exit (its tracer faults on one).
set(VANDRA_TEST_ENVIRONMENT SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 MESA_SHADER_CACHE_DISABLE=true)
if(VANDRA_SANITIZE)
  list(APPEND VANDRA_TEST_ENVIRONMENT
       "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endif()

# vandra_test(<name> LIBS <targets>...): every .cpp of the calling folder as one GoogleTest program.
function(vandra_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE VANDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             VANDRA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  # The environment is set by a script that runs after discovery (TEST_INCLUDE_FILES keep their order),
  # since the PROPERTIES of gtest_discover_tests cannot carry a list.
  set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  # Where worker threads meet the main thread (the transport and the SDK), tests carry the label "threads",
  # which the thread-sanitizer preset runs.
  set(labels "")
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/(sdk|engine/net)(/|$)")
    set(labels "threads")
  endif()
  file(WRITE ${env_script} "if(${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${VANDRA_TEST_ENVIRONMENT}\" LABELS \"${labels}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()

# Adds every sub-folder of the calling folder that has a CMakeLists.txt.
macro(vandra_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_c ${_children})
    if(IS_DIRECTORY ${_c} AND EXISTS ${_c}/CMakeLists.txt)
      add_subdirectory(${_c})
    endif()
  endforeach()
endmacro()

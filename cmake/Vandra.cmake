# Helpers shared by every module. A module is one folder of sources, compiled as an object library; a layer
# (engine, sdk, game) is one shared library, vandra_<layer>, that carries the objects of all its modules. A
# program so loads one library per layer from one folder, and components that register themselves by name
# are always linked in.

set(VANDRA_LAYER_OUTPUT_DIR ${PROJECT_BINARY_DIR}/lib)

# vandra_module(<name> LAYER <layer> [DEPS <targets>...])
# Builds every .cpp below the calling folder into module <name>. Programs and libraries outside the layers
# link a module by its name and get its layer's library (see vandra_link_layers).
function(vandra_module name)
  cmake_parse_arguments(M "" "LAYER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT M_LAYER)
    # A module of no layer is a library of its own.
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VANDRA_LAYER_OUTPUT_DIR})
  else()
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    set_property(GLOBAL APPEND PROPERTY VANDRA_LAYER_${M_LAYER} ${name})
    set_property(GLOBAL APPEND PROPERTY VANDRA_MODULES ${name})
    set_property(GLOBAL PROPERTY VANDRA_MODULE_LAYER_${name} ${M_LAYER})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# vandra_layer(<layer>): the shared library vandra_<layer> over all modules of the layer.
function(vandra_layer layer)
  get_property(mods GLOBAL PROPERTY VANDRA_LAYER_${layer})
  add_library(vandra_${layer} SHARED)
  set_target_properties(vandra_${layer} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VANDRA_LAYER_OUTPUT_DIR})
  # Linked directly, the modules give the library their objects and its users their usage requirements.
  target_link_libraries(vandra_${layer} PUBLIC ${mods})
  set_property(GLOBAL APPEND PROPERTY VANDRA_LAYERS ${layer})
endfunction()

# The targets of a folder and of every folder below it.
function(_vandra_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _vandra_targets_under(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A link list with modules named in it turned into their layers' libraries; modules of the layer <keep>
# stay (a module's link to its own layer gives usage requirements, not objects).
function(_vandra_layered_links items keep out)
  set(result "")
  foreach(item IN LISTS items)
    set(name "${item}")
    set(wrapped FALSE)
    if(item MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
      set(name "${CMAKE_MATCH_1}")
      set(wrapped TRUE)
    endif()
    get_property(layer GLOBAL PROPERTY VANDRA_MODULE_LAYER_${name})
    if(layer AND NOT layer STREQUAL keep)
      set(name vandra_${layer})
      if(wrapped)
        set(item "$<LINK_ONLY:${name}>")
      else()
        set(item "${name}")
      endif()
      if(item IN_LIST result)
        continue()
      endif()
    endif()
    list(APPEND result "${item}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Runs once every folder is read: a program, test or tool that links modules by name links their layers'
# libraries instead, so no module's objects land in a program beside the library that carries them.
function(vandra_link_layers)
  get_property(layers GLOBAL PROPERTY VANDRA_LAYERS)
  set(layer_targets "")
  foreach(layer ${layers})
    list(APPEND layer_targets vandra_${layer})
  endforeach()
  _vandra_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    if(target IN_LIST layer_targets)
      continue()
    endif()
    get_property(keep GLOBAL PROPERTY VANDRA_MODULE_LAYER_${target})
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_property(items TARGET ${target} PROPERTY ${prop})
      if(items)
        _vandra_layered_links("${items}" "${keep}" items)
        set_property(TARGET ${target} PROPERTY ${prop} "${items}")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vandra_link_layers)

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

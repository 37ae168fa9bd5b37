# One function for each kind of target. Sources are whatever lies in the target's folder.

# stagerun_layer(NAME [SHARED] [USES layer...]): the library of one folder of src/.
function(stagerun_layer name)
  cmake_parse_arguments(arg "SHARED" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(arg_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# stagerun_tests(NAME [USES target...]): NAME_tests, from every *_test.cpp below the current folder.
# It is put in the program folder, so that it finds fonts, drivers and resources as the program does.
function(stagerun_tests name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *_test.cpp)
  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${STAGERUN_PROGRAM_DIR})
  # Tests join long literals across lines on purpose; clang would take that for a lost comma.
  target_compile_options(${name}_tests PRIVATE -O0 $<$<CXX_COMPILER_ID:Clang>:-Wno-string-concatenation>)
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} test_main test_support)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       TEST_PREFIX ${name}.)
endfunction()

# stagerun_benchmark(NAME [USES target...]): NAME_bench, from every source below the current folder.
function(stagerun_benchmark name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_bench EXCLUDE_FROM_ALL ${sources})
  set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${STAGERUN_PROGRAM_DIR})
  target_link_libraries(${name}_bench PRIVATE ${arg_USES} bench_support)
  add_dependencies(benchmarks ${name}_bench)
endfunction()

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(stagerun_add_subdirectories parent)
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Whatever makes a file of the program folder adds itself here: add_dependencies(program_files maker).
add_custom_target(program_files ALL)

# stagerun_ffmpeg_file(LIST NAME argument...): has the ffmpeg program make a file of the sample media
# folder, and appends its path to LIST.
find_program(FFMPEG ffmpeg REQUIRED)
function(stagerun_ffmpeg_file list name)
  set(path ${STAGERUN_SAMPLE_MEDIA_DIR}/${name})
  add_custom_command(OUTPUT ${path} COMMAND ${FFMPEG} -nostdin -v error -y ${ARGN} ${path} VERBATIM)
  set(${list} ${${list}} ${path} PARENT_SCOPE)
endfunction()

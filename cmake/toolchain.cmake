# Language level, warnings, sanitizers and the layout of the build folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The program folder: stagerun and every file that it opens by bare name.
set(STAGERUN_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${STAGERUN_PROGRAM_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these inside the standard library's own strings and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
  # At -O2 GCC vectorises no loop of unknown length, and every row of pixels is one.
  add_compile_options(-fvect-cost-model=dynamic)
  # With this analysis GCC 12.2 drops stores that a callee does read. The tests of
  # draw/motion/smooth_path.cpp fail without the option.
  add_compile_options(-fno-ipa-modref)
endif()

option(STAGERUN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(STAGERUN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# The fuzz targets of fuzz/ need clang's libFuzzer; everything they call is instrumented for it.
option(STAGERUN_FUZZ "Build the fuzz targets (clang, with STAGERUN_SANITIZE)" OFF)
if(STAGERUN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

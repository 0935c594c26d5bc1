set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

add_compile_options(-Wall -Wextra)

# A fused multiply-add rounds differently, and a recording must come out exactly as its host computed it.
add_compile_options(-ffp-contract=off)

# Assertions name their file from the project's root, wherever that lies.
add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")

if(VANTREL_SANITIZERS)
    add_compile_options(-fsanitize=${VANTREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VANTREL_SANITIZERS})
    # Every program links the checks that are worth their small cost (add_program, the generators, the fuzz targets).
    add_library(sanitizer_options OBJECT "${PROJECT_SOURCE_DIR}/tests/support/sanitizer-options.cpp")
endif()

# The sanitized and fuzz programs link with lld, which is fast enough for their size. Debian 12's mold can begin the
# range that turns read-only after relocation on a page that no segment maps, and then the program does not load.
find_program(LLD_LINKER ld.lld)
if(LLD_LINKER AND VANTREL_SANITIZERS)
    add_link_options(-fuse-ld=lld)
endif()

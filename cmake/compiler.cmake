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
endif()

# Linking the sanitized test programs is several times faster with mold.
find_program(MOLD_LINKER mold)
if(MOLD_LINKER AND VANTREL_SANITIZERS)
    add_link_options(-fuse-ld=mold)
endif()

# A layer is a set of folders. src/ makes a library of them, and tests/ a test program of the same folders there. The
# library leaves out every main.cpp of its folders: each belongs to a program, which add_program builds from it.

# add_layer(<name> FOLDERS <folder>... [ABOVE <layer>...] [USES <library>...])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ABOVE;USES")
    set_property(GLOBAL APPEND PROPERTY LAYERS ${name})
    set_property(GLOBAL PROPERTY ${name}_FOLDERS ${layer_FOLDERS})
    set_property(GLOBAL PROPERTY ${name}_ABOVE ${layer_ABOVE})

    find_sources(sources ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM layer_ABOVE PREPEND vantrel_)
    add_source_library(vantrel_${name} "${PROJECT_SOURCE_DIR}/src" "${sources}" ${layer_ABOVE} ${layer_USES})
endfunction()

# layer_reach(<variable> <layer>): the folders that the sources of <layer> may include from: its own, and those of every
# layer below it.
function(layer_reach variable layer)
    get_property(folders GLOBAL PROPERTY ${layer}_FOLDERS)
    get_property(below GLOBAL PROPERTY ${layer}_ABOVE)
    foreach(lower IN LISTS below)
        layer_reach(lower_folders ${lower})
        list(APPEND folders ${lower_folders})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(${variable} ${folders} PARENT_SCOPE)
endfunction()

# find_sources(<variable> <folder>...): the source files directly in those folders.
function(find_sources variable)
    set(sources "")
    foreach(folder IN LISTS ARGN)
        glob_in(found "${folder}" "*.cpp")
        list(APPEND sources ${found})
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# glob_in(<variable> <folder> <pattern> [RECURSE]): what lies in <folder> (with RECURSE, the files below it) and matches
# <pattern>, which may hold folders. Only <pattern> is read as a pattern. Read as one, the clone's own path would let a
# clone below "Games [old]" find nothing, and one below "v*" the sources of its sibling "v1" as well.
function(glob_in variable folder pattern)
    cmake_parse_arguments(PARSE_ARGV 3 glob "RECURSE" "" "")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    # Inside brackets a wildcard is a letter, and so is a bracket.
    string(REGEX REPLACE "([][*?])" "[\\1]" literal "${folder}")
    cmake_path(APPEND literal "${pattern}")
    if(glob_RECURSE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${literal}")
    else()
        file(GLOB found CONFIGURE_DEPENDS "${literal}")
    endif()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# add_source_library(<target> <include root> <sources> <library>...): without sources it only passes the libraries on.
function(add_source_library target include_root sources)
    if(sources)
        add_library(${target} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} "${include_root}")
    target_link_libraries(${target} ${scope} ${ARGN})
endfunction()

# add_program(<name> <source>... LAYERS <layer>...): a program in bin/.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "LAYERS")
    list(TRANSFORM program_LAYERS PREPEND vantrel_)
    add_executable(${name} ${program_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${program_LAYERS} $<TARGET_NAME_IF_EXISTS:sanitizer_options>)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${VANTREL_BIN_DIR}")
endfunction()

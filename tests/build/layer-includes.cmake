# cmake -DSOURCES=<src folder> -DTABLE=<layer table> -P layer-includes.cmake: every file of a layer includes only from
# the folders of its layer and of the layers below it. The include root is src/ for all of them, so the compiler lets
# a lower layer include a higher one; this check does not.
#
# The table, which the build writes, sets `layers`, and for each layer <layer>_files (its sources and headers by their
# paths below src/) and <layer>_reach (the folders that they may include from).
cmake_minimum_required(VERSION 3.25)
include("${TABLE}")

set(problems "")
foreach(layer IN LISTS layers)
    foreach(file IN LISTS ${layer}_files)
        file(STRINGS "${SOURCES}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        cmake_path(GET file PARENT_PATH own_folder)
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" included "${line}")
            # A quoted name is looked for beside the file first, as the compiler does.
            set(candidates "${included}")
            if(line MATCHES "include[ \t]*\"")
                set(candidates "${own_folder}/${included}" "${included}")
            endif()
            foreach(candidate IN LISTS candidates)
                cmake_path(NORMAL_PATH candidate)
                if(EXISTS "${SOURCES}/${candidate}" AND NOT candidate MATCHES "^\\.\\./")
                    cmake_path(GET candidate PARENT_PATH folder)
                    if(NOT folder IN_LIST ${layer}_reach)
                        string(APPEND problems "\n  ${file} (layer ${layer}) includes ${candidate}")
                    endif()
                    break()
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(problems)
    message(FATAL_ERROR "An include reaches above its layer:${problems}")
endif()

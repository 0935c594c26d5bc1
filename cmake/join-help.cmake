# cmake -DOUTPUT=<file> -DSOURCES=<file>;... -P join-help.cmake: makes one XML document of files that hold help pages.
set(pages "")
foreach(source IN LISTS SOURCES)
    file(READ "${source}" text)
    string(APPEND pages "${text}")
endforeach()
file(WRITE "${OUTPUT}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<help>\n${pages}</help>\n")

# cmake -DFROM=<folder> -DTO=<folder> -P CopyChanged.cmake
#
# Copies a tree, leaving the files that are already the same, and their dates, alone.
file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
foreach(file IN LISTS files)
    configure_file(${FROM}/${file} ${TO}/${file} COPYONLY)
endforeach()

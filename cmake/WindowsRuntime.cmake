# cmake -DOBJDUMP=... -DFILES="a.exe;dir/*.dll" -DSEARCH="dir;dir" -DDEST=dir
#       -P WindowsRuntime.cmake
# Copies into DEST every DLL that FILES (names or patterns) load, directly or
# through another DLL, that is found in one of the SEARCH folders (Qt's and
# MinGW's); DLLs found nowhere there are Windows' own and stay out. Run at
# build time for the build's bin/ and when packaging, so both hold the same
# run-time.
cmake_minimum_required(VERSION 3.25)
foreach(var OBJDUMP FILES SEARCH DEST)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "WindowsRuntime.cmake: ${var} is not set")
    endif()
endforeach()

set(queue "")
foreach(pattern IN LISTS FILES)
    file(GLOB matches LIST_DIRECTORIES false ${pattern})
    if(NOT matches)
        message(FATAL_ERROR "WindowsRuntime.cmake: nothing matches ${pattern}")
    endif()
    list(APPEND queue ${matches})
endforeach()
set(seen "")
while(queue)
    list(POP_FRONT queue file)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" key)
        if(key IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${key})
        foreach(dir IN LISTS SEARCH)
            if(EXISTS ${dir}/${dll})
                file(COPY ${dir}/${dll} DESTINATION ${DEST})
                list(APPEND queue ${dir}/${dll})
                break()
            endif()
        endforeach()
    endforeach()
endwhile()

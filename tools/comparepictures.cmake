# Regenerates the question pictures into OUT and compares them byte for byte with ASSETS.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${status}")
endif()
foreach(page 01 02 03 04 05 06 07 08 09 10)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                        "${ASSETS}/page${page}.bmp" "${OUT}/page${page}.bmp"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "page${page}.bmp differs from what the generator makes")
    endif()
endforeach()

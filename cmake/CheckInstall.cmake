# Installs the build into an empty prefix and checks that the program and the
# desktop entry stand where a desktop looks for them.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPROGRAM=bin/Bruskolin
#         -DDESKTOP_ENTRY=share/applications/kovund.desktop -DDESKTOP_ENTRY_SOURCE=...
#         -P CheckInstall.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

if(NOT EXISTS "${PREFIX}/${PROGRAM}" OR IS_DIRECTORY "${PREFIX}/${PROGRAM}")
    message(FATAL_ERROR "the program is not installed as ${PROGRAM}")
endif()
file(SHA256 "${DESKTOP_ENTRY_SOURCE}" source_hash)
if(NOT EXISTS "${PREFIX}/${DESKTOP_ENTRY}")
    message(FATAL_ERROR "the desktop entry is not installed as ${DESKTOP_ENTRY}")
endif()
file(SHA256 "${PREFIX}/${DESKTOP_ENTRY}" installed_hash)
if(NOT installed_hash STREQUAL source_hash)
    message(FATAL_ERROR "the installed desktop entry differs from ${DESKTOP_ENTRY_SOURCE}")
endif()
message(STATUS "installed: ${PROGRAM}, ${DESKTOP_ENTRY}")

# Delivery of the quiz: what "cmake --install" puts where, and the version record of
# the Windows executable. Included from the top-level CMakeLists.txt once the
# Bruskolin target exists.

include(GNUInstallDirs)

cmake_path(SET kovund_packaging_dir NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../packaging")
set(kovund_version_resource "${kovund_packaging_dir}/bruskolin.rc")

# The desktop entry carries the program's name, so it is made from the project's.
set(kovund_desktop_entry "${CMAKE_BINARY_DIR}/packaging/${kovund_desktop_file_name}.desktop")
configure_file("${kovund_packaging_dir}/kovund.desktop.in" "${kovund_desktop_entry}" @ONLY)

install(TARGETS Bruskolin
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    BUNDLE DESTINATION .
)
install(FILES "${kovund_desktop_entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

if(WIN32)
    target_sources(Bruskolin PRIVATE "${kovund_version_resource}")
    # A window program: started from Explorer, it opens no console beside its windows.
    set_target_properties(Bruskolin PROPERTIES WIN32_EXECUTABLE ON)
endif()

if(NOT BUILD_TESTING)
    return()
endif()

add_test(NAME install_layout
    COMMAND "${CMAKE_COMMAND}"
        "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
        "-DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check"
        "-DPROGRAM=${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:Bruskolin>"
        "-DDESKTOP_ENTRY=${CMAKE_INSTALL_DATADIR}/applications/${kovund_desktop_file_name}.desktop"
        "-DDESKTOP_ENTRY_SOURCE=${kovund_desktop_entry}"
        -P "${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake"
)

find_program(KOVUND_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(KOVUND_DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry COMMAND "${KOVUND_DESKTOP_FILE_VALIDATE}" "${kovund_desktop_entry}")
    # The validator fails on errors only; its warnings are faults here too, its hints advice.
    set_tests_properties(desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error:;warning:")
else()
    message(STATUS "desktop-file-validate not found: the desktop entry is not checked")
endif()

find_program(KOVUND_WINDRES x86_64-w64-mingw32-windres)
find_program(KOVUND_BASH bash)
if(KOVUND_WINDRES AND KOVUND_BASH)
    set(kovund_windres_arguments "")
    find_program(KOVUND_MINGW_GCC x86_64-w64-mingw32-gcc)
    if(NOT KOVUND_MINGW_GCC)
        # windres preprocesses with the cross compiler; without one, this build's own
        # compiler does, told the Windows target's macros and given the cross headers.
        cmake_path(GET KOVUND_WINDRES PARENT_PATH kovund_windres_dir)
        find_path(KOVUND_MINGW_INCLUDE winver.h
            HINTS "${kovund_windres_dir}/../x86_64-w64-mingw32/include"
            NO_DEFAULT_PATH)
        if(KOVUND_MINGW_INCLUDE)
            set(kovund_windres_arguments
                "--preprocessor=${CMAKE_CXX_COMPILER}"
                --preprocessor-arg=-E --preprocessor-arg=-xc --preprocessor-arg=-nostdinc
                --preprocessor-arg=-D_WIN32 --preprocessor-arg=-D_WIN64
                --preprocessor-arg=-DRC_INVOKED
                "--include-dir=${KOVUND_MINGW_INCLUDE}")
        endif()
    endif()

    if(KOVUND_MINGW_GCC OR KOVUND_MINGW_INCLUDE)
        # The description is the desktop entry's comment, so the two cannot drift apart.
        file(STRINGS "${kovund_desktop_entry}" kovund_comment REGEX "^Comment=" ENCODING UTF-8)
        string(REGEX REPLACE "^Comment=" "" kovund_description "${kovund_comment}")
        add_test(NAME windows_version_resource
            COMMAND "${KOVUND_BASH}" "${CMAKE_CURRENT_LIST_DIR}/check-version-resource.sh"
                "${KOVUND_WINDRES}" "${kovund_version_resource}"
                "${CMAKE_CURRENT_BINARY_DIR}/bruskolin.res"
                "${PROJECT_VERSION}" 041904E3
                "CompanyName=${KOVUND_ORGANIZATION}"
                "ProductName=${PROJECT_NAME}"
                "InternalName=Bruskolin"
                "OriginalFilename=Bruskolin.exe"
                "FileDescription=${kovund_description}"
                -- ${kovund_windres_arguments} "--include-dir=${kovund_generated_dir}"
        )
    else()
        message(STATUS "No Windows headers for windres: the version resource is not checked")
    endif()
else()
    message(STATUS "x86_64-w64-mingw32-windres not found: the version resource is not checked")
endif()

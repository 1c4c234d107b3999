# bin/ of the Windows build as an installed copy looks: beside the programs
# and tests the Qt and MinGW DLLs they load, Qt's platform plugins (windows
# for the desktop, offscreen for the tests), Qt's German texts and a qt.conf
# that points Qt at them.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(gcc_dir ${libstdcxx} DIRECTORY)
get_filename_component(mingw_dir ${winpthread} DIRECTORY)
set(BORVANTO_WINDOWS_SEARCH ${gcc_dir} ${mingw_dir})
set(BORVANTO_WINDOWS_SCAN $<TARGET_FILE:borvanto-calc>)
set(copy_plugins "")
if(BORVANTO_WINDOW)
    find_package(Qt6 REQUIRED COMPONENTS Gui)
    set(qt_bin $<TARGET_FILE_DIR:Qt6::Core>)
    list(PREPEND BORVANTO_WINDOWS_SEARCH ${qt_bin})
    list(APPEND BORVANTO_WINDOWS_SCAN ${qt_bin}/*.dll)
    foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin)
        list(APPEND copy_plugins COMMAND ${CMAKE_COMMAND} -E copy_if_different
             $<TARGET_FILE:Qt6::${plugin}> ${BORVANTO_WINDOWS_BIN}/platforms/)
        list(APPEND BORVANTO_WINDOWS_SCAN $<TARGET_FILE:Qt6::${plugin}>)
    endforeach()

    # Qt's own texts in German (context menus, standard buttons, the command
    # line's messages): the catalogue of the same Qt version on the host.
    set(qt_texts ${QT_HOST_PATH}/share/qt6/translations/qtbase_de.qm)
    if(NOT EXISTS ${qt_texts})
        message(FATAL_ERROR "Qt's German texts are missing: ${qt_texts} (qt6-translations-l10n)")
    endif()
    file(COPY ${qt_texts} DESTINATION ${BORVANTO_WINDOWS_BIN}/translations)
    file(WRITE ${BORVANTO_WINDOWS_BIN}/qt.conf "[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n")
endif()

add_custom_target(borvanto_windows_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BORVANTO_WINDOWS_BIN}/platforms
    ${copy_plugins}
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} "-DFILES=${BORVANTO_WINDOWS_SCAN}"
            "-DSEARCH=${BORVANTO_WINDOWS_SEARCH}" -DDEST=${BORVANTO_WINDOWS_BIN}
            -P ${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake
    COMMENT "Qt and MinGW run-time beside the Windows programs"
    VERBATIM)
add_dependencies(borvanto_windows_runtime borvanto-calc)

# What the installer and the portable archive hold (scripts/windows-package.sh):
# the two programs, the DLLs they load and nothing else, the windows platform
# plugin, Qt's German texts and the qt.conf.
if(BORVANTO_WINDOW)
    set(stage ${CMAKE_BINARY_DIR}/stage)
    add_custom_target(borvanto_windows_stage
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/platforms ${stage}/translations
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:borvanto> $<TARGET_FILE:borvanto-calc>
                ${BORVANTO_WINDOWS_BIN}/qt.conf ${stage}/
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
                ${stage}/platforms/
        COMMAND ${CMAKE_COMMAND} -E copy ${BORVANTO_WINDOWS_BIN}/translations/qtbase_de.qm
                ${stage}/translations/
        COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                "-DFILES=${stage}/*.exe;${stage}/platforms/*.dll"
                "-DSEARCH=${BORVANTO_WINDOWS_SEARCH}" -DDEST=${stage}
                -P ${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake
        COMMENT "The files of the Windows installer in ${stage}"
        VERBATIM)
    add_dependencies(borvanto_windows_stage borvanto borvanto-calc borvanto_windows_runtime)
endif()

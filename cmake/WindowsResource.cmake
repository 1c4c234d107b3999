# Windows programs carry the icon and a version resource, both from this
# project: the version is project(VERSION), as --version shows it.
enable_language(RC)

# borvanto_windows_resource(TARGET DESCRIPTION): Explorer's file properties
# show DESCRIPTION and the version; the icon is the caption's and the
# Start menu's.
function(borvanto_windows_resource target description)
    set(BORVANTO_RC_NAME ${target})
    set(BORVANTO_RC_DESCRIPTION "${description}")
    set(BORVANTO_RC_ICON ${PROJECT_SOURCE_DIR}/src/resources/borvanto.ico)
    foreach(part MAJOR MINOR PATCH TWEAK)
        set(BORVANTO_RC_${part} 0)
        if(NOT "${PROJECT_VERSION_${part}}" STREQUAL "")
            set(BORVANTO_RC_${part} ${PROJECT_VERSION_${part}})
        endif()
    endforeach()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/src/resources/borvanto.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()

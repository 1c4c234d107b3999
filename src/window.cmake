# The desktop program: Qt 6 Widgets in place of the original window
# framework. borvanto_window holds the platform layer and Unit1 so that the
# GUI tests and benchmarks drive the same window as the program.
# PrintSupport: the print dialog and the printer a record is printed on.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport)

add_library(borvanto_window STATIC
    CommandLine.cpp
    Program.cpp
    Unit1.cpp
    platform/AnchorLayout.cpp
    platform/Application.cpp
    platform/AutoHotkeys.cpp
    platform/BlankWords.cpp
    platform/BoxCaption.cpp
    platform/CommandStates.cpp
    platform/Paste.cpp
    platform/Display.cpp
    platform/EnterPressesButton.cpp
    platform/ExitProcess.cpp
    platform/FirstShow.cpp
    platform/Fonts.cpp
    platform/FormLoader.cpp
    platform/FrameOnTop.cpp
    platform/GroupBoxStyle.cpp
    platform/KeyPress.cpp
    platform/ListBox.cpp
    platform/LocaleChange.cpp
    platform/PrintRecord.cpp
    platform/QtTranslations.cpp
    platform/RecordLayout.cpp
)
# On Windows: the system's own message boxes, and its notices of changed
# regional settings.
if(WIN32)
    target_sources(borvanto_window PRIVATE
        platform/NativeBoxesWindows.cpp
        platform/SettingsNoticeWindows.cpp)
else()
    target_sources(borvanto_window PRIVATE platform/ErrorBox.cpp platform/MessageBox.cpp)
endif()
target_include_directories(borvanto_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(borvanto_window PUBLIC borvanto_core Qt6::Widgets Qt6::PrintSupport)
qt_add_resources(borvanto_window borvanto_icon
    PREFIX /borvanto
    BASE resources
    FILES resources/borvanto.png
)

add_executable(borvanto main.cpp)
target_link_libraries(borvanto PRIVATE borvanto_window)
if(WIN32)
    # A window program: Windows opens no console for it.
    set_target_properties(borvanto PROPERTIES WIN32_EXECUTABLE ON)
    borvanto_windows_resource(borvanto "Qarvel BorVanto")
endif()

install(TARGETS borvanto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/example.qarvel.borvanto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(resources/example.qarvel.borvanto.metainfo.xml.in
               resources/example.qarvel.borvanto.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/resources/example.qarvel.borvanto.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The menu's icon at every size; the 32 x 32 picture is also the caption's.
install(FILES resources/borvanto.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES resources/borvanto.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

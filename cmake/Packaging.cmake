# The Debian package (scripts/package.sh): what it holds beyond the programs,
# and how CPack's DEB generator describes it. The version is project(VERSION).

set(BORVANTO_MAINTAINER "Qarvel Laborsoftware <borvanto@qarvel.example>")
set(BORVANTO_PACKAGING_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(BORVANTO_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/borvanto)

# The release date as the changelog writes it.
string(REPLACE "-" ";" _date "${BORVANTO_RELEASE_DATE}")
list(GET _date 0 _year)
list(GET _date 1 _month)
list(GET _date 2 _day)
execute_process(
    COMMAND date -u -R -d "${_year}-${_month}-${_day} 12:00:00"
    OUTPUT_VARIABLE BORVANTO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

# Manual pages and the changelog are installed compressed, without a time
# stamp in the gzip header, so that two builds give the same package. A name
# may lie in a folder of its own (a translated page: de/borvanto.1).
function(borvanto_gzip_file source name destination)
    configure_file(${source} ${BORVANTO_PACKAGING_DIR}/${name} @ONLY)
    add_custom_command(
        OUTPUT ${BORVANTO_PACKAGING_DIR}/${name}.gz
        COMMAND gzip -9 -n -f -k ${BORVANTO_PACKAGING_DIR}/${name}
        DEPENDS ${BORVANTO_PACKAGING_DIR}/${name}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${BORVANTO_PACKAGING_DIR}/${name}.gz)
    install(FILES ${BORVANTO_PACKAGING_DIR}/${name}.gz DESTINATION ${destination})
endfunction()

borvanto_gzip_file(man/borvanto-calc.1.in borvanto-calc.1 ${CMAKE_INSTALL_MANDIR}/man1)
if(BORVANTO_WINDOW)
    borvanto_gzip_file(man/borvanto.1.in borvanto.1 ${CMAKE_INSTALL_MANDIR}/man1)
    # The program speaks German; man shows this page in a German locale.
    borvanto_gzip_file(man/de/borvanto.1.in de/borvanto.1 ${CMAKE_INSTALL_MANDIR}/de/man1)
endif()
borvanto_gzip_file(packaging/changelog.in changelog ${BORVANTO_DOCDIR})
install(FILES packaging/copyright DESTINATION ${BORVANTO_DOCDIR})

set(CPACK_PACKAGE_NAME borvanto)
set(CPACK_PACKAGE_VENDOR "Qarvel Laborsoftware")
set(CPACK_PACKAGE_CONTACT "${BORVANTO_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.qarvel.example")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "titration and standard deviation calculator for the chemistry lab")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BORVANTO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this text.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Qarvel BorVanto is a desktop calculator for the chemistry laboratory with a
German user interface. Its window plans a titration (titrand concentration
and titrator volume for the smallest and the largest weighed mass),
evaluates one (amount and mass of titrand in the sample) and keeps a list of
measured values with their mean and sample standard deviation.
.
Every result is computed in x87 80-bit extended precision and written with
15 significant digits. The command-line program borvanto-calc runs the same
calculations without a window, one JSON request per line.")
# The libraries come from the binaries (Qt's print support among them, whose
# package brings the CUPS plugin that finds the printers); the rest is what
# the window loads at run time: Qt's window system plugins, its two faces
# (DejaVu Sans, Liberation Mono) and Qt's German texts for its standard
# buttons and boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders as Debian has them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)

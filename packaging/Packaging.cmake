# Installing and the Debian package.
#
#   cmake --install build --prefix /usr        (or DESTDIR=... for staging)
#   cd build && cpack -G DEB                   -> zqmm_<version>_<arch>.deb
#
# Layout, as Debian keeps a program with files of its own:
#   <prefix>/lib/zqmm/            the program and the files it reads beside
#                                 itself: the delivered empty database
#                                 (architecture-specific: a Firebird file is
#                                 in the machine's byte order), species
#                                 names, report templates, contact details
#   <prefix>/bin/zqmm             link to the program
#   <prefix>/share/applications/  desktop entry
#   <prefix>/share/icons/hicolor/ icon
#   <prefix>/share/man/man1/      manual page
#   <prefix>/share/doc/zqmm/      copyright, changelog, README
#   <prefix>/lib/udev/rules.d/    access to the meter for the logged-in user
# Translations are compiled into the program. The folder /usr/lib/zqmm is not
# the user's to write, so the program keeps its database in the user's data
# folder (see src/db/DataFolder.h).

set(ZQM_APP_DIR lib/zqmm)
set(ZQM_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS zqmm RUNTIME DESTINATION ${ZQM_APP_DIR})
file(GLOB ZQM_TEMPLATES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.fr3)
install(FILES ${ZQM_BIN_DIR}/ZQMBASE.fb
              ${PROJECT_SOURCE_DIR}/data/GatunkiZQM.txt
              ${PROJECT_SOURCE_DIR}/data/ZQMcontact.json
              ${ZQM_TEMPLATES}
        DESTINATION ${ZQM_APP_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# bin/zqmm -> ../lib/zqmm/zqmm; the program finds its folder through the link.
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(REMOVE \"\${bin}/zqmm\")
    file(CREATE_LINK ../${ZQM_APP_DIR}/zqmm \"\${bin}/zqmm\" SYMBOLIC)
")

install(FILES ${ZQM_PACKAGING_DIR}/zqmm.desktop DESTINATION share/applications)
install(FILES ${ZQM_PACKAGING_DIR}/zqmm.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${ZQM_PACKAGING_DIR}/70-zqmm-meter.rules DESTINATION lib/udev/rules.d)

# Manual page and changelog, compressed as Debian wants them (gzip -9n: no
# name or time stamp, so the package builds the same every time).
find_program(ZQM_GZIP gzip)
set(ZQM_GZ_DIR ${CMAKE_BINARY_DIR}/packaging)
set(gz_outputs)
foreach(pair "zqmm.1|zqmm.1.gz" "changelog|changelog.gz")
    string(REPLACE "|" ";" pair ${pair})
    list(GET pair 0 in)
    list(GET pair 1 out)
    add_custom_command(
        OUTPUT ${ZQM_GZ_DIR}/${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZQM_GZ_DIR}
        COMMAND ${ZQM_GZIP} -9nc ${ZQM_PACKAGING_DIR}/${in} > ${ZQM_GZ_DIR}/${out}
        DEPENDS ${ZQM_PACKAGING_DIR}/${in}
        VERBATIM)
    list(APPEND gz_outputs ${ZQM_GZ_DIR}/${out})
endforeach()
add_custom_target(zqm_packaging_files ALL DEPENDS ${gz_outputs})
install(FILES ${ZQM_GZ_DIR}/zqmm.1.gz DESTINATION share/man/man1)
install(FILES ${ZQM_PACKAGING_DIR}/copyright ${ZQM_GZ_DIR}/changelog.gz
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION share/doc/zqmm)

# ---- CPack: the Debian package ----------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zqmm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VORZEL S. A.")
set(CPACK_PACKAGE_CONTACT "ZQMM developers <zqmm@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion of the ZQMM grain meter")
# CPack puts the summary first and indents each line below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Downloads the suppliers and measurements stored on a ZQMM handheld grain\n\
moisture and density meter, connected by USB, into a local Firebird\n\
database. The measurements can be browsed, sorted, ticked, deleted and\n\
renamed, printed as reports, exported to PDF and spreadsheets and charted;\n\
supplier names, printout lines and a logo can be uploaded to the meter.\n\
The interface is in English, Polish, German, French, Spanish, Russian and\n\
Italian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/")
# Shared libraries the program links come from dpkg-shlibdeps; what it loads
# at run time is named here: the Qt Firebird driver, the embedded engine and
# its client library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-ibase, firebird3.0-server-core, libfbclient2")
# Qt's own texts (standard buttons, file dialogs) in the six languages, and
# the desktop's "open" for web and e-mail addresses.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

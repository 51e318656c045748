# What a distribution package carries beside the programs: the manual pages, the AppStream
# metainfo for software centres, and the settings for `cpack -G DEB`. Included at the end of
# the top-level CMakeLists.txt, after every target and install rule exists. A Windows build
# makes its zip and installer instead (cmake/WindowsPackage.cmake).
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
    return()
endif()

# The day PROJECT_VERSION was released: the metainfo's release entry and the manual pages'
# date. Change it together with the version in project().
set(QVT_RELEASE_DATE 2026-12-16)

# Software centres know the editor by this reverse-DNS id. It is public once released:
# keep it stable.
set(QVT_APPSTREAM_ID org.velorin.velorin)

set(QVT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/res)

# Manual pages: written by hand in roff, version and date filled in here, gzipped without a
# name or time stamp in the header (gzip -9n) as Debian installs them.
set(man_pages qvt-cli)
if(TARGET qvt)
    list(APPEND man_pages qvt)
endif()
set(man_outputs)
foreach(page ${man_pages})
    set(roff ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1)
    configure_file(${QVT_PACKAGING_DIR}/man/${page}.1.in ${roff} @ONLY)
    add_custom_command(OUTPUT ${roff}.gz
        COMMAND gzip -9n -c ${roff} > ${roff}.gz
        DEPENDS ${roff}
        COMMENT "Compressing the manual page ${page}(1)"
        VERBATIM)
    list(APPEND man_outputs ${roff}.gz)
    install(FILES ${roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_outputs})

if(TARGET qvt)
    set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${QVT_APPSTREAM_ID}.metainfo.xml)
    configure_file(${QVT_PACKAGING_DIR}/velorin.metainfo.xml.in ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package. Its Depends line comes from the shared libraries the programs link
# (dpkg-shlibdeps, from dpkg-dev), so it names the Qt 6 libraries of the build machine's
# release.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velorin)
set(CPACK_PACKAGE_VENDOR "Velorin developers")
set(CPACK_PACKAGE_CONTACT "Velorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "channel list editor for DVB-S satellite receivers")
set(CPACK_PACKAGE_DESCRIPTION
"A DVB-S satellite receiver keeps its satellites, transponders and TV
and radio programs in one file of binary records, usually userdb.bin.
Velorin opens such a file, shows the satellites and their transponders
as a tree and the programs as a list, lets the user add, edit, delete
and reorder them, and saves a file that the receiver loads again.

The package holds the editor, qvt, and a command-line tool, qvt-cli,
that inspects, dumps (text, JSON, CSV) and edits the same files from
scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velorin developers")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Channel names are mostly Chinese; without a CJK font they show as boxes.
# Qt's own translations give its file dialogs and buttons the language of the editor.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

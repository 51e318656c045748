# Desktop integration of the editor: the desktop entry and the application icon in the
# hicolor theme. Included from the top-level CMakeLists.txt when the GUI is built.
#
# The entry claims no MIME type: receivers keep their lists in plain "*.bin" files, an
# extension far too generic for the editor to take over.

set(QVT_RES_DIR ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${QVT_RES_DIR}/velorin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 24 32 48 64 128 256)
    set(icon ${QVT_RES_DIR}/icons/velorin-${size}.png)
    if(EXISTS ${icon})
        install(FILES ${icon}
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME velorin.png)
    endif()
endforeach()

if(EXISTS ${QVT_RES_DIR}/icons/velorin.svg)
    install(FILES ${QVT_RES_DIR}/icons/velorin.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

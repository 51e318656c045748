# The Windows packages, made by scripts/build-windows.sh: a portable folder zipped
# (`cpack -G ZIP`) and an installer (`cpack -G NSIS`), both holding one flat folder:
#   qvt.exe, qvt-cli.exe, qt.conf, the Qt and MinGW runtime DLLs,
#   plugins/platforms, plugins/styles, translations/ (Qt's own), doc/guide/
# Included from cmake/Packaging.cmake in place of the Debian packaging.

if(TARGET qvt)
    # Qt's libraries and the plugins the editor loads: the windows platform (and offscreen,
    # for running without a screen), the native style.
    # (the windows platform plugin links Qt's OpenGL library, though it uses OpenGL only
    # when asked for)
    find_package(Qt6 QUIET COMPONENTS OpenGL)
    foreach(lib Core Gui Widgets PrintSupport OpenGL)
        if(TARGET Qt6::${lib})
            install(FILES $<TARGET_FILE:Qt6::${lib}> DESTINATION .)
        endif()
    endforeach()
    foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin)
        if(TARGET Qt6::${plugin})
            install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION plugins/platforms)
        endif()
    endforeach()
    if(TARGET Qt6::QWindowsVistaStylePlugin)
        install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
    endif()
    # The runtimes of GCC that Qt's DLLs and the editor use (qvt-cli.exe has them built in).
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "The MinGW runtime ${dll} was not found (${path}).")
        endif()
        # Debian's copies carry their debugging symbols (libstdc++ 23 MB instead of 2).
        set(stripped ${CMAKE_CURRENT_BINARY_DIR}/runtime/${dll})
        file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/runtime)
        execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${path}
                        RESULT_VARIABLE failed)
        if(failed)
            set(stripped ${path})
        endif()
        install(FILES ${stripped} DESTINATION .)
    endforeach()
    # Qt looks for its plugins and translations where qt.conf says, relative to qvt.exe.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf
         "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)
    # Qt's own translations (file dialogs, standard buttons) are plain data: the build
    # machine's (Debian's qt6-translations-l10n) serve Windows as they are.
    file(GLOB qt_qm /usr/share/qt6/translations/qtbase_zh_CN.qm
                    /usr/share/qt6/translations/qt_zh_CN.qm)
    if(qt_qm)
        install(FILES ${qt_qm} DESTINATION translations)
    endif()
endif()

set(CPACK_PACKAGE_NAME Velorin)
set(CPACK_PACKAGE_VENDOR "Velorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Velorin, the channel list editor for DVB-S satellite receivers")
set(CPACK_PACKAGE_FILE_NAME Velorin-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velorin)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "ZIP;NSIS")

# The installer: per machine under Program Files, a Start-menu entry for the editor, an
# uninstaller in "Apps & features" that removes what it installed. It registers no file
# type: receivers keep their lists in plain "*.bin" files, far too generic to take over.
set(CPACK_NSIS_DISPLAY_NAME "Velorin ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Velorin")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/windows/velorin.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/windows/velorin.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME qvt.exe)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# The installer keeps its folder and Start-menu entry under Software\<vendor>\Velorin. CPack's
# uninstaller removes that key but leaves the vendor's, empty: these commands (run before its
# own, and written into CPack's configuration once more, hence the doubled backslashes)
# remove both, the vendor's only when nothing else is in it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_DIRECTORY}'
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")
set(CPACK_PACKAGE_EXECUTABLES qvt Velorin)
# A 64-bit installer (makensis makes 32-bit ones unless told), for a 64-bit program: it
# installs under the real Program Files and runs where only 64-bit Windows programs do.
# CPack's own script, with the target named on its first line, is found first on the
# module path.
set(nsis_stock ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${nsis_stock} nsis_bom LIMIT 3 HEX)
set(nsis_offset 0)
if(nsis_bom STREQUAL "efbbbf")
    set(nsis_offset 3)   # the byte-order mark would stand after the new first line
endif()
file(READ ${nsis_stock} nsis_template OFFSET ${nsis_offset})
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in
     "Target amd64-unicode\n${nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN qvt.exe)
include(CPack)

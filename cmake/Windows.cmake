# What every Windows (mingw-w64) build of Velorin shares.
# MinGW's printf family, which follows the C standard (%zu, %lld), not msvcrt's.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
enable_language(RC)

# A program without Qt: the manifest (UTF-8 as the program's code page, long paths), and the
# C and C++ runtimes and the thread library linked in, so that nothing needs to be shipped
# beside qvt-cli.exe and no DLL of another program's MinGW is found first on the PATH.
function(qvt_windows_program target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/res/windows/velorin.rc)
    target_link_options(${target} PRIVATE -static)
endfunction()

# A program on Qt: the manifest too, but the runtimes as the DLLs Qt's own DLLs use (one C++
# runtime in the process, not two), shipped beside it. `icon` gives the editor its icon and
# no console window.
function(qvt_windows_qt_program target)
    cmake_parse_arguments(arg "ICON" "" "" ${ARGN})
    if(arg_ICON)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/res/windows/qvt.rc)
        set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    else()
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/res/windows/velorin.rc)
    endif()
endfunction()

# Windows programs live in one flat folder: the programs, the DLLs and qt.conf side by side.
set(CMAKE_INSTALL_BINDIR .)

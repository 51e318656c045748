# What every Windows (mingw-w64) build of Velorin shares.
# MinGW's printf family, which follows the C standard (%zu, %lld), not msvcrt's.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
# The C and C++ runtimes and the thread library go into each program: nothing to ship
# beside qvt-cli.exe, and no DLL of another program's MinGW found first on the PATH.
add_link_options(-static)
enable_language(RC)

# The manifest (UTF-8 as the programs' code page, long paths) for a program.
function(qvt_windows_program target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/res/windows/velorin.rc)
endfunction()

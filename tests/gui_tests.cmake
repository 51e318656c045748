# GUI tests: Qt Test, offscreen, one binary per tst_*.cpp. Included from tests/CMakeLists.txt
# for the Linux build and for the Windows one (run under Wine by scripts/build-windows.sh).
find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB GUI_TESTS CONFIGURE_DEPENDS gui/tst_*.cpp)
file(GLOB GUI_TEST_HELPERS CONFIGURE_DEPENDS gui/helpers/*.cpp gui/helpers/*.h)
# Each test links the layers its includes name (through the helpers it includes too),
# not the whole editor: a test of a dialog builds without the views and the window.
set(layer_of_app qvtgui)
set(layer_of_commands qvtcommands)
set(layer_of_settings qvtsettings)
set(layer_of_views qvtviews)
set(layer_of_dialogs qvtdialogs)
set(layer_of_doc qvtdoc)
set(layer_of_text qvttext)
set(layer_of_db qvtdb)
function(qvt_test_layers file out)
    set(layers)
    file(STRINGS ${file} lines REGEX "^#include \"")
    foreach(line ${lines})
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" inc "${line}")
        get_filename_component(dir ${file} DIRECTORY)
        if(EXISTS ${dir}/${inc} AND dir MATCHES "/tests/gui")
            qvt_test_layers(${dir}/${inc} more)
            list(APPEND layers ${more})
        elseif(inc MATCHES "^([a-z]+)/")
            if(DEFINED layer_of_${CMAKE_MATCH_1})
                list(APPEND layers ${layer_of_${CMAKE_MATCH_1}})
            endif()
        elseif(EXISTS ${PROJECT_SOURCE_DIR}/dump/${inc})
            list(APPEND layers qvtdump)
        elseif(EXISTS ${PROJECT_SOURCE_DIR}/dvb/${inc})
            list(APPEND layers qvtdvb)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES layers)
    set(${out} ${layers} PARENT_SCOPE)
endfunction()
if(WIN32)
    # These make special files, permissions and file times with POSIX calls of their own
    # (sockets, geteuid, st_mtim); the core's Windows tests cover those paths there.
    list(FILTER GUI_TESTS EXCLUDE REGEX "/tst_(datacommands|mainroad|startup)\\.cpp$")
endif()
foreach(src ${GUI_TESTS})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} ${GUI_TEST_HELPERS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PRIVATE gui db)
    qvt_test_layers(${src} layers)
    target_link_libraries(${name} PRIVATE ${layers} qvtdb Qt6::Widgets Qt6::Test)
    # The root include path the editor's layers use.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(WIN32)
        qvt_windows_qt_program(${name})
    endif()
    add_test(NAME gui.${name} COMMAND ${name})
    # Fontconfig and the platform plugins keep caches for the whole process; their
    # allocations are not ours to free.
    set_tests_properties(gui.${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endforeach()
# The Chinese translation is complete: lupdate finds no text of the editor (in a copy of
# the .ts file) that is unfinished or missing. The message lists the texts still to
# translate.
string(REPLACE ";" "," translated_dirs "${QVT_TRANSLATED_DIRS}")
set(check_zh_CN ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DTS_FILE=${PROJECT_SOURCE_DIR}/translations/velorin_zh_CN.ts
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-check
    # A list inside one argument would be split by add_test; commas keep it whole.
    "-DSCAN_DIRS=${translated_dirs}"
    -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake)
add_test(NAME translations.zh_CN COMMAND ${check_zh_CN})
# The same check as a build target: cmake --build <dir> --target check_translations
add_custom_target(check_translations COMMAND ${check_zh_CN} VERBATIM)
# The language taken from the system: the same start-up under LANGUAGE=zh_CN.
if(TARGET tst_translations)
    add_test(NAME gui.tst_translations.system COMMAND tst_translations systemLanguage)
    set_tests_properties(gui.tst_translations.system PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;LANGUAGE=zh_CN")
    # A system in the C locale: the English translation, not the source texts.
    add_test(NAME gui.tst_translations.c_locale COMMAND tst_translations cLocaleGetsEnglish)
    set_tests_properties(gui.tst_translations.c_locale PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;LANG=C.UTF-8;LC_ALL=C.UTF-8;LANGUAGE=")
endif()
# Files saved after program commands, the data commands and duplicate removal are
# compared with qvt-cli's, byte for byte.
foreach(name tst_progcommands tst_datacommands tst_listtools tst_listfind tst_importcommands
             tst_bulkcommands tst_sourcelist tst_selection tst_heldcommands tst_printguide
             tst_tprefresh)
    if(TARGET ${name})
        target_compile_definitions(${name} PRIVATE QVT_CLI_PATH="$<TARGET_FILE:qvt-cli>")
        add_dependencies(${name} qvt-cli)
    endif()
endforeach()

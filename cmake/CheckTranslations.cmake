cmake_minimum_required(VERSION 3.25)
# Checks that a translation covers every text of the editor: lupdate brings a copy of the
# .ts file up to date with the sources (the source tree is left as it is), and every entry
# that is then unfinished is listed. Run as a test (ctest -R translations) or alone:
#   cmake -DLUPDATE=/usr/lib/qt6/bin/lupdate -DSOURCE_DIR=<repo> -DTS_FILE=<repo>/translations/velorin_zh_CN.ts
#         -DWORK_DIR=<scratch dir> -DSCAN_DIRS=app,commands,dialogs,views,doc
#         -P cmake/CheckTranslations.cmake
foreach(var LUPDATE SOURCE_DIR TS_FILE WORK_DIR SCAN_DIRS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckTranslations.cmake needs -D${var}=...")
    endif()
endforeach()

get_filename_component(ts_name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${ts_name}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY_FILE "${TS_FILE}" "${copy}")

set(dirs)
string(REPLACE "," ";" SCAN_DIRS "${SCAN_DIRS}")
foreach(dir ${SCAN_DIRS})
    list(APPEND dirs "${SOURCE_DIR}/${dir}")
endforeach()
execute_process(
    COMMAND "${LUPDATE}" -silent -no-obsolete -locations none -extensions cpp,h ${dirs}
            -ts "${copy}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()

# XML as lupdate writes it: <context><name>…</name><message …><source>…</source>
# [<comment>…</comment>]<translation type="unfinished">…</translation></message>…</context>
file(READ "${copy}" ts)
set(missing "")
set(count 0)
set(total 0)
string(LENGTH "${ts}" ts_length)
set(at 0)
set(context "")
while(TRUE)
    string(SUBSTRING "${ts}" ${at} -1 rest)
    string(FIND "${rest}" "<message" message_at)
    if(message_at EQUAL -1)
        break()
    endif()
    # The last context name before this message is its context.
    string(SUBSTRING "${rest}" 0 ${message_at} before)
    string(REGEX MATCHALL "<name>[^<]*</name>" names "${before}")
    if(names)
        list(GET names -1 name)
        string(REGEX REPLACE "</?name>" "" context "${name}")
    endif()
    string(SUBSTRING "${rest}" ${message_at} -1 rest)
    string(FIND "${rest}" "</message>" end_at)
    if(end_at EQUAL -1)
        message(FATAL_ERROR "${copy}: a <message> has no end")
    endif()
    string(SUBSTRING "${rest}" 0 ${end_at} entry)
    math(EXPR at "${at} + ${message_at} + ${end_at} + 10")
    math(EXPR total "${total} + 1")
    if(entry MATCHES "type=\"unfinished\"")
        string(REGEX MATCH "<source>([^<]*)</source>" _ "${entry}")
        set(source "${CMAKE_MATCH_1}")
        string(REPLACE "&quot;" "\"" source "${source}")
        string(REPLACE "&apos;" "'" source "${source}")
        string(REPLACE "&lt;" "<" source "${source}")
        string(REPLACE "&gt;" ">" source "${source}")
        string(REPLACE "&amp;" "&" source "${source}")
        string(REPLACE "\n" "\\n" source "${source}")
        string(APPEND missing "  ${context}: ${source}\n")
        math(EXPR count "${count} + 1")
    endif()
endwhile()

if(total EQUAL 0)
    message(FATAL_ERROR "lupdate found no text at all in ${SCAN_DIRS} of ${SOURCE_DIR}")
endif()
if(count GREATER 0)
    message(FATAL_ERROR "${count} of ${total} texts have no finished translation in ${ts_name}:\n"
        "${missing}"
        "To translate them: cmake --build <build dir> --target update_translations, then open "
        "translations/${ts_name} in Qt Linguist (linguist), translate each text and mark it "
        "done; or edit the file: fill <translation> and remove type=\"unfinished\".\n"
        "The updated copy lupdate made is ${copy}.")
endif()
message(STATUS "${ts_name}: all ${total} texts are translated")

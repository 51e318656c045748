# Fails when a source file includes a header of a layer it may not use. The link lines keep
# most of this already (a layer that does not link a library has no path to its headers);
# this check covers the rest, where two layers share the repository root as include path,
# and names every offending line at once.
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/CheckLayers.cmake
#
# A layer is a folder, except that text/gbk_bytes.* and its table text/gbk_table.inc (the
# GBK conversion without Qt) are a layer of their own, "gbk". An include names its layer by its first folder ("views/CQVTListView.h",
# "../app/X.h" resolved from the including file) or, written without a folder, by the folder
# that holds a header of that name (the core libraries put their folder on the include path).
# The layers without Qt may not include a Qt header either.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Each layer and the layers it may include besides itself. Lower layers first.
set(allowed_db "")
set(allowed_gbk "")
set(allowed_dvb db gbk)
set(allowed_dump db gbk)
set(allowed_cli db gbk dvb dump)
set(allowed_text gbk)
set(allowed_doc db gbk text)
set(allowed_dialogs db gbk text dvb dump)
set(allowed_views doc db gbk text)
set(allowed_settings gbk text)
set(allowed_commands settings views dialogs doc db gbk text dvb dump)
set(allowed_app commands settings views dialogs doc db gbk text dvb dump)
set(allowed_main app commands settings views dialogs doc db gbk text dvb dump)
set(layers db gbk dvb dump cli text doc dialogs views settings commands app main)
set(without_qt db gbk dvb dump cli)
set(folders db dvb dump cli text doc dialogs views settings commands app main)

function(layer_of relative out)
    get_filename_component(name "${relative}" NAME_WE)
    string(REGEX MATCH "^[^/]+" folder "${relative}")
    if(folder STREQUAL "text" AND name MATCHES "^gbk_(bytes|table)$")
        set(${out} gbk PARENT_SCOPE)
    else()
        set(${out} "${folder}" PARENT_SCOPE)
    endif()
endfunction()

# Every source file of a layer, and which folder holds each header name.
set(files)
foreach(folder ${folders})
    file(GLOB found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp"
         "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND files ${found})
endforeach()
foreach(f ${files})
    get_filename_component(name "${f}" NAME)
    string(MAKE_C_IDENTIFIER "${name}" key)
    list(APPEND home_${key} "${f}")
endforeach()

set(problems "")
set(checked 0)
foreach(f ${files})
    layer_of("${f}" from)
    get_filename_component(dir "${f}" DIRECTORY)
    file(STRINGS "${SOURCE_DIR}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
        math(EXPR checked "${checked} + 1")
        if(line MATCHES "<(Q[A-Za-z0-9_/]*)>")
            if(from IN_LIST without_qt)
                string(APPEND problems "  ${f}: ${line}  (layer ${from} has no Qt)\n")
            endif()
            continue()
        endif()
        if(NOT line MATCHES "\"([^\"]+)\"")
            continue()
        endif()
        set(inc "${CMAKE_MATCH_1}")
        set(target "")
        if(inc MATCHES "/")
            # A path: from the including file's folder first, then from the root.
            get_filename_component(near "${SOURCE_DIR}/${dir}/${inc}" ABSOLUTE)
            if(EXISTS "${near}")
                file(RELATIVE_PATH target "${SOURCE_DIR}" "${near}")
            elseif(EXISTS "${SOURCE_DIR}/${inc}")
                set(target "${inc}")
            endif()
        elseif(EXISTS "${SOURCE_DIR}/${dir}/${inc}")
            set(target "${dir}/${inc}")
        else()
            string(MAKE_C_IDENTIFIER "${inc}" key)
            list(LENGTH home_${key} homes)
            if(homes EQUAL 1)
                set(target "${home_${key}}")
            elseif(homes GREATER 1)
                string(APPEND problems
                       "  ${f}: ${line}  (a header of that name is in ${home_${key}}; name its folder)\n")
                continue()
            endif()
        endif()
        if(target STREQUAL "")
            continue() # generated (moc, ui) or outside the layers
        endif()
        layer_of("${target}" to)
        if(NOT to IN_LIST layers OR to STREQUAL from)
            continue()
        endif()
        if(NOT to IN_LIST allowed_${from})
            string(APPEND problems "  ${f}: ${line}  (layer ${from} may not include ${to})\n")
        endif()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no include line found under ${SOURCE_DIR}; is it the repository?")
endif()
if(problems)
    message(FATAL_ERROR "includes across the layers' rules (see docs/architecture.md):\n${problems}")
endif()
message(STATUS "${checked} include lines keep the layers' rules")

# Reads every #include of the program's sources and fails on an edge between layers that is not
# in the table below, and on a POSIX or Linux header outside platform/posix/.
#
#   cmake -DSOURCE_DIR=<root> -P checklayers.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<root> -P checklayers.cmake")
endif()

# The allowed edges: layer -> the layers it may include besides itself.
set(ALLOWED_app filelist conversion platform)
set(ALLOWED_filelist platform)
set(ALLOWED_conversion platform)
set(ALLOWED_platform)
set(ALLOWED_posix platform)
set(ALLOWED_qt platform)
set(ALLOWED_dbus platform)
set(ALLOWED_widgets app)
set(ALLOWED_main app widgets posix qt dbus platform)

# Headers of the operating system rather than of C++ or Qt.
set(SYSTEM_HEADER_REGEX
    "^(sys|linux|asm|bits|netinet|arpa|net)/|^(unistd|fcntl|dirent|spawn|signal|pwd|grp|poll|termios|dlfcn|pthread|sched|semaphore|syscall|libgen|glob|fnmatch|wordexp|ftw|mntent|utmp|paths|err|error|execinfo|ucontext)\\.h$")

function(layer_of path out)
    if(path MATCHES "^app/widgets/")
        set(layer widgets)
    elseif(path STREQUAL "app/main.cpp")
        set(layer main)
    elseif(path MATCHES "^app/")
        set(layer app)
    elseif(path MATCHES "^filelist/")
        set(layer filelist)
    elseif(path MATCHES "^conversion/")
        set(layer conversion)
    elseif(path MATCHES "^platform/posix/")
        set(layer posix)
    elseif(path MATCHES "^platform/qt/")
        set(layer qt)
    elseif(path MATCHES "^platform/dbus/")
        set(layer dbus)
    elseif(path MATCHES "^platform/")
        set(layer platform)
    else()
        set(layer "")
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h"
    "${SOURCE_DIR}/filelist/*.cpp" "${SOURCE_DIR}/filelist/*.h"
    "${SOURCE_DIR}/conversion/*.cpp" "${SOURCE_DIR}/conversion/*.h"
    "${SOURCE_DIR}/platform/*.cpp" "${SOURCE_DIR}/platform/*.h")

set(faults "")
set(edges 0)
foreach(source IN LISTS sources)
    layer_of("${source}" from)
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            set(header "${CMAKE_MATCH_1}")
            layer_of("${header}" to)
            if(to STREQUAL "")
                # A header beside the file itself (moc output and the like) stays in its layer.
                continue()
            endif()
            math(EXPR edges "${edges} + 1")
            if(to STREQUAL from)
                continue()
            endif()
            if(NOT to IN_LIST ALLOWED_${from})
                list(APPEND faults "${source}: ${from} -> ${to} (\"${header}\")")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
            set(header "${CMAKE_MATCH_1}")
            if(header MATCHES "${SYSTEM_HEADER_REGEX}" AND NOT from STREQUAL "posix")
                list(APPEND faults "${source}: operating-system header <${header}> outside platform/posix/")
            endif()
        endif()
    endforeach()
endforeach()

list(LENGTH sources files)
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes that break the layering:\n  ${text}")
endif()
message(STATUS "layering: ${files} files, ${edges} project includes, every edge allowed")

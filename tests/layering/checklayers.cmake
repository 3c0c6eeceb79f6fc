# Reads every #include of the program's sources and fails on an edge between layers that is not
# in the table below, and on a POSIX or Linux header outside platform/posix/. Reads the
# top-level CMakeLists.txt's target_link_libraries too and fails on a cycle between the
# program's libraries.
#
#   cmake -DSOURCE_DIR=<root> -P checklayers.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<root> -P checklayers.cmake")
endif()

# The allowed edges: layer -> the layers it may include besides itself.
# What calls the operating system is declared in platform/posix, so the layers that need it
# reach down to it; platform/ itself reaches nothing.
set(ALLOWED_app filelist conversion posix platform)
set(ALLOWED_filelist posix platform)
set(ALLOWED_conversion posix platform)
set(ALLOWED_platform)
set(ALLOWED_posix platform)
set(ALLOWED_qt posix platform)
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

include("${CMAKE_CURRENT_LIST_DIR}/logicsources.cmake")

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

# The libraries' link graph, read from every target_link_libraries(quorvane_... ...) call.
file(READ "${SOURCE_DIR}/CMakeLists.txt" cmake_text)
string(REGEX MATCHALL "target_link_libraries\\([ \t\n]*quorvane_[a-z]+[^)]*\\)" link_calls
       "${cmake_text}")
set(libraries "")
foreach(call IN LISTS link_calls)
    string(REGEX MATCHALL "quorvane_[a-z]+" names "${call}")
    list(POP_FRONT names target)
    list(APPEND libraries ${target})
    list(APPEND LINKS_${target} ${names})
endforeach()
list(REMOVE_DUPLICATES libraries)

# Depth-first search; a library met again while still on the path closes a cycle.
function(visit library path)
    if(library IN_LIST path)
        list(APPEND path ${library})
        list(REMOVE_ITEM path "")
        list(JOIN path " -> " text)
        set_property(GLOBAL APPEND PROPERTY LINK_CYCLES "${text}")
        return()
    endif()
    get_property(done GLOBAL PROPERTY LINK_DONE)
    if(library IN_LIST done)
        return()
    endif()
    foreach(next IN LISTS LINKS_${library})
        visit(${next} "${path};${library}")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY LINK_DONE ${library})
endfunction()
foreach(library IN LISTS libraries)
    visit(${library} "")
endforeach()
get_property(cycles GLOBAL PROPERTY LINK_CYCLES)
foreach(cycle IN LISTS cycles)
    list(APPEND faults "library cycle: ${cycle}")
endforeach()
list(LENGTH libraries library_count)

list(LENGTH sources files)
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes and links that break the layering:\n  ${text}")
endif()
message(STATUS "layering: ${files} files, ${edges} project includes, every edge allowed; "
               "${library_count} libraries linked without a cycle")

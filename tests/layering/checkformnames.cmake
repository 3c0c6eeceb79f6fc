# Fails when a form event name (a control or the form, an underscore, an event:
# PushButton2_Click, ListView1_OLEDragDrop, Form_Load, optAVI_Click, Text1_Change, ...) is used
# as an identifier below the window: in filelist/, conversion/, platform/, and in app/ outside
# form1.h, form1.cpp and app/widgets/. String literals and comments are not looked at, so the
# error report's location texts keep their names.
#
#   cmake -DSOURCE_DIR=<root> -P checkformnames.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<root> -P checkformnames.cmake")
endif()

set(CONTROLS "PushButton[0-9]+|ListView[0-9]+|Option[0-9]+|Text[0-9]+|Frame[0-9]+|Form|optAVI|optMPG|ProgressBar[0-9]+")
set(EVENTS "Click|DblClick|Change|Load|Unload|Escape|KeyDown|KeyUp|KeyPress|MouseDown|MouseUp|MouseMove|ItemClick|OLEDragDrop|OLEDragOver|GotFocus|LostFocus|Resize|Activate|SelectionChanged")
set(NAME_REGEX "(^|[^A-Za-z0-9_])((${CONTROLS})_(${EVENTS}))([^A-Za-z0-9_]|$)")

include("${CMAKE_CURRENT_LIST_DIR}/logicsources.cmake")

set(faults "")
set(checked 0)
foreach(source IN LISTS sources)
    if(source MATCHES "^app/widgets/" OR source STREQUAL "app/form1.h"
       OR source STREQUAL "app/form1.cpp" OR source STREQUAL "app/main.cpp")
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(READ "${SOURCE_DIR}/${source}" text)
    # Semicolons would split the text into a list; brackets confuse list handling too.
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "[" " " text "${text}")
    string(REPLACE "]" " " text "${text}")
    # Block comments, then escaped characters, string and character literals, then line
    # comments; a "//" inside a literal is gone before line comments are taken out.
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
    string(REGEX REPLACE "\\\\." " " text "${text}")
    string(REGEX REPLACE "\"[^\"\n]*\"" "\"\"" text "${text}")
    string(REGEX REPLACE "'[^'\n]*'" "''" text "${text}")
    string(REGEX REPLACE "//[^\n]*" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "${NAME_REGEX}")
            list(APPEND faults "${source}:${number}: ${CMAKE_MATCH_2}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Form event names below the window (they belong on Form1's entry points "
                        "and the widgets' object names):\n  ${text}")
endif()
message(STATUS "form_names: ${checked} files below the window, no form event name")

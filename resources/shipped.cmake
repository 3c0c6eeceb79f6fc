# Files that ship beside the program: pointers, skin, Samples.
# They are put beside the executable in the build tree (QUORVANE_PROGRAM_DIR) so the program
# finds them there as it does in the install tree; cmake/install.cmake installs them.

# The application icon, compiled into the program.
target_sources(quorvane_resources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/artwork.qrc)

set(QUORVANE_SHIPPED_FILES HAND-M.CUR drag.ico x/o.cjs)
set(_shipped_outputs)
foreach(_file IN LISTS QUORVANE_SHIPPED_FILES)
    set(_from "${CMAKE_CURRENT_LIST_DIR}/program/${_file}")
    set(_to "${QUORVANE_PROGRAM_DIR}/${_file}")
    get_filename_component(_to_dir "${_to}" DIRECTORY)
    add_custom_command(OUTPUT "${_to}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${_to_dir}"
        COMMAND ${CMAKE_COMMAND} -E copy "${_from}" "${_to}"
        DEPENDS "${_from}"
        COMMENT "Putting ${_file} beside the program"
        VERBATIM)
    list(APPEND _shipped_outputs "${_to}")
endforeach()

# The sample clips: short FLV files (Sorenson video, MP3 sound) made from ffmpeg's test
# sources, so a new user can try a conversion at once. Bit-exact flags keep them the same
# from build to build.
set(QUORVANE_SAMPLES_DIR "${QUORVANE_PROGRAM_DIR}/Samples")
set(QUORVANE_SAMPLE_NAMES)
find_program(QUORVANE_FFMPEG_DEFAULT ffmpeg)
if(QUORVANE_FFMPEG_DEFAULT)
    set(_samples
        "Colour Bars|smptebars=size=320x240:rate=25:duration=4|sine=frequency=1000:sample_rate=22050:duration=4"
        "Mandelbrot Zoom|mandelbrot=size=320x240:rate=25,trim=duration=4|sine=frequency=330:beep_factor=2:sample_rate=22050:duration=4"
        "Test Card|testsrc2=size=320x240:rate=25:duration=4|aevalsrc=0.3*sin(2*PI*(220+110*t)*t):s=22050:d=4")
    foreach(_sample IN LISTS _samples)
        string(REPLACE "|" ";" _parts "${_sample}")
        list(GET _parts 0 _name)
        list(GET _parts 1 _video)
        list(GET _parts 2 _audio)
        set(_to "${QUORVANE_SAMPLES_DIR}/${_name}.flv")
        add_custom_command(OUTPUT "${_to}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${QUORVANE_SAMPLES_DIR}"
            COMMAND "${QUORVANE_FFMPEG_DEFAULT}" -nostdin -v error -y
                -f lavfi -i "${_video}" -f lavfi -i "${_audio}"
                -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact
                -c:v flv -b:v 120k -c:a libmp3lame -b:a 32k -ac 1
                "${_to}"
            DEPENDS "${CMAKE_CURRENT_LIST_FILE}"
            COMMENT "Making the sample ${_name}.flv"
            VERBATIM)
        list(APPEND _shipped_outputs "${_to}")
        list(APPEND QUORVANE_SAMPLE_NAMES "${_name}.flv")
    endforeach()
else()
    message(WARNING "ffmpeg not found: the Samples folder stays empty")
endif()

add_custom_target(quorvane_shipped ALL DEPENDS ${_shipped_outputs})

# For the install rules at the top level.
set(QUORVANE_SHIPPED_FILES "${QUORVANE_SHIPPED_FILES}" PARENT_SCOPE)
set(QUORVANE_SAMPLES_DIR "${QUORVANE_SAMPLES_DIR}" PARENT_SCOPE)
set(QUORVANE_SAMPLE_NAMES "${QUORVANE_SAMPLE_NAMES}" PARENT_SCOPE)

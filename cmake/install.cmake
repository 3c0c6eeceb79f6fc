# Installing Quorvane: program and the files beside it, desktop entry, icons, Debian package.
#
#   <prefix>/lib/quorvane/quorvane            the program, with HAND-M.CUR, drag.ico,
#   <prefix>/lib/quorvane/...                 x/o.cjs and Samples/ beside it
#   <prefix>/bin/quorvane                     link to the program
#   <prefix>/share/applications/quorvane.desktop
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/quorvane.png
#   <prefix>/share/metainfo/com.pellimor.quorvane.metainfo.xml
#   <prefix>/share/man/man1/quorvane.1.gz
#   <prefix>/share/doc/quorvane/copyright, changelog.gz
#   <prefix>/share/lintian/overrides/quorvane

set(QUORVANE_INSTALL_PROGRAM_DIR "lib/quorvane")

# Building the program also puts its files beside it.
add_dependencies(quorvane quorvane_shipped)

install(TARGETS quorvane RUNTIME DESTINATION "${QUORVANE_INSTALL_PROGRAM_DIR}")
foreach(_file IN LISTS QUORVANE_SHIPPED_FILES)
    get_filename_component(_sub "${_file}" DIRECTORY)
    install(FILES "${QUORVANE_PROGRAM_DIR}/${_file}"
        DESTINATION "${QUORVANE_INSTALL_PROGRAM_DIR}/${_sub}")
endforeach()
foreach(_name IN LISTS QUORVANE_SAMPLE_NAMES)
    install(FILES "${QUORVANE_SAMPLES_DIR}/${_name}"
        DESTINATION "${QUORVANE_INSTALL_PROGRAM_DIR}/Samples")
endforeach()

# The command: a relative link, so the tree can be moved as a whole. The program finds its
# files through /proc/self/exe, which sees through the link.
install(CODE "
    set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    file(REMOVE \"\${_bin}/quorvane\")
    file(CREATE_LINK \"../${QUORVANE_INSTALL_PROGRAM_DIR}/quorvane\" \"\${_bin}/quorvane\" SYMBOLIC)
    message(STATUS \"Installing: \${_bin}/quorvane -> ../${QUORVANE_INSTALL_PROGRAM_DIR}/quorvane\")
")

install(FILES "${CMAKE_SOURCE_DIR}/resources/quorvane.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(_size 48 128 256)
    install(FILES "${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${_size}x${_size}/apps/quorvane.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps")
endforeach()

# The manual page and the changelog go in compressed the way Debian wants them: gzip -9n, so
# the bytes do not depend on when or where they were built.
find_program(QUORVANE_GZIP gzip REQUIRED)
set(QUORVANE_DOC_DIR "${CMAKE_BINARY_DIR}/doc")
set(_compressed)
foreach(_pair "quorvane.1|quorvane.1.gz" "debian/changelog|changelog.gz")
    string(REPLACE "|" ";" _pair "${_pair}")
    list(GET _pair 0 _from)
    list(GET _pair 1 _to)
    string(REGEX REPLACE "\\.gz$" "" _plain "${_to}")
    add_custom_command(OUTPUT "${QUORVANE_DOC_DIR}/${_to}"
        COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/resources/${_from}"
            "${QUORVANE_DOC_DIR}/${_plain}"
        COMMAND ${QUORVANE_GZIP} -9nf "${QUORVANE_DOC_DIR}/${_plain}"
        DEPENDS "${CMAKE_SOURCE_DIR}/resources/${_from}"
        VERBATIM)
    list(APPEND _compressed "${QUORVANE_DOC_DIR}/${_to}")
endforeach()
add_custom_target(quorvane_docs ALL DEPENDS ${_compressed})
add_dependencies(quorvane quorvane_docs)

install(FILES "${CMAKE_SOURCE_DIR}/resources/com.pellimor.quorvane.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${QUORVANE_DOC_DIR}/quorvane.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${CMAKE_SOURCE_DIR}/resources/debian/copyright" "${QUORVANE_DOC_DIR}/changelog.gz"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvane")
install(FILES "${CMAKE_SOURCE_DIR}/resources/debian/lintian-overrides"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quorvane)

# The Debian package: cpack -G DEB. ffmpeg is what converts (the program runs the system's
# ffmpeg); fonts-liberation gives Arial's metrics where Arial is missing, so every caption fits
# its box; dpkg-shlibdeps adds the Qt 6 and C++ runtime the program links. qt6-wayland gives a
# Wayland session a native window instead of one through XWayland. qt6-translations-l10n
# translates Qt's own buttons and dialogs beside the program's catalogue; a Chinese or Japanese
# desktop has its CJK font already, so one is only suggested.
set(CPACK_PACKAGE_NAME "quorvane")
set(CPACK_PACKAGE_VENDOR "Pellimor")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batch converter of Flash video (FLV) files to AVI or MPEG")
# Extended description lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane queues Flash video (FLV) files, picked one by one, found below a\nfolder, dropped on its list or the bundled samples, and converts them one\nafter another to AVI or MPEG with ffmpeg.")
set(CPACK_PACKAGE_CONTACT "Pellimor <support@pellimor.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "video")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")
set(CPACK_GENERATOR "DEB")
include(CPack)

# The install test drives cmake and cpack.
if(TARGET tst_e2e_install)
    target_compile_definitions(tst_e2e_install PRIVATE
        QUORVANE_CMAKE_COMMAND="${CMAKE_COMMAND}"
        QUORVANE_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
        QUORVANE_PACKAGE_VERSION="${CPACK_PACKAGE_VERSION}")
endif()

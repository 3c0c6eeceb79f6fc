# The logic's sources below SOURCE_DIR, relative to it: what the layering checks read.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h"
    "${SOURCE_DIR}/filelist/*.cpp" "${SOURCE_DIR}/filelist/*.h"
    "${SOURCE_DIR}/conversion/*.cpp" "${SOURCE_DIR}/conversion/*.h"
    "${SOURCE_DIR}/platform/*.cpp" "${SOURCE_DIR}/platform/*.h")

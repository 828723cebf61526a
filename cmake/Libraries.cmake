find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# vexmoor_library(NAME pkg-config modules...) makes lib::NAME.
function(vexmoor_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

vexmoor_library(fmt fmt)
vexmoor_library(spdlog spdlog)
vexmoor_library(enet libenet)
vexmoor_library(platform sdl2 glesv2 egl bullet-float64 openal freetype2 stb sqlite3 libcrypto libcurl imgui)
target_link_libraries(PkgConfig::platform INTERFACE Recast Detour)
vexmoor_library(imgui imgui)
vexmoor_library(testing gmock cpp-httplib)

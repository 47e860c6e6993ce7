# Build for the browser with Debian's emscripten: WebAssembly and the
# JavaScript that loads it. Emscripten's own platform file does the rest.
#
# Two of its defaults do not serve us:
#  - C++ exceptions are compiled out unless asked for, and then emulated in
#    JavaScript; the arithmetic faults travel as exceptions, so they are
#    WebAssembly's own here, in every object and at every link;
#  - the test programs' emulator: emcmake gives node a flag that node 20
#    refuses, so node is named here, bare.
# Every program carries its WebAssembly inside its JavaScript: the page must
# be one file, and this emscripten's loader, seeing node's fetch, would ask it
# for a file beside the program, which node's fetch cannot read.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sSINGLE_FILE")

find_program(LEPRAVO_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEPRAVO_NODE})

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Build for the browser with Debian's emscripten: WebAssembly and the
# JavaScript that loads it. Emscripten's own platform file does the rest.
#
# Two of its defaults do not serve us:
#  - C++ exceptions are compiled out unless asked for; the arithmetic faults
#    travel as exceptions, so they are on, in every object and at every link.
#    They are emscripten's JavaScript ones, not WebAssembly's own: WebKit's
#    WebAssembly interpreter, which runs a page's code until it is hot, loses
#    the handler of an exception thrown out of an indirect call that ends a
#    try block (as the call of the event handler in runHandler does, and many
#    a call whose cleanup destroys a local): the exception goes to an
#    enclosing handler or out of the function, and on a freshly opened page a
#    fault escaped its box. The model's run costs the same either way
#    (bench/web_model.sh);
#  - binaryen, the optimizer that runs at the link, inlines every function
#    that has one caller, whatever its size, and so makes one function of the
#    reading of the boxes, the iteration and the rounding (30-odd locals, two
#    long loops and a call in every step). WebKit's JavaScriptCore (2.50)
#    compiles such a function on a thread of its own while its interpreter
#    runs it, and moving the loop into the compiled code may lose the values
#    of some locals: on a few page loads in two hundred, the run of the
#    presets ended in a false "Floating point overflow." or "Invalid floating
#    point operation.", and the model's runs alone stored other series. The
#    model's functions as the compiler leaves them (20 locals at most) were
#    never seen to lose a value in thousands of fresh runs, so a function
#    with one caller is inlined only when it is small;
#  - the test programs' emulator: emcmake gives node a flag that node 20
#    refuses, so node is named here, bare.
# Every program carries its WebAssembly inside its JavaScript: the page must
# be one file, and this emscripten's loader, seeing node's fetch, would ask it
# for a file beside the program, which node's fetch cannot read.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sSINGLE_FILE -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=100")

find_program(LEPRAVO_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEPRAVO_NODE})

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

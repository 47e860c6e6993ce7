# The browser's program is one page, lepravo.html, that holds everything it
# needs: its WebAssembly and JavaScript, the window's face with its licence,
# and its icon. It asks the network for nothing.
#
# lepravo_web_page(<target> TEMPLATE <html.in> ICON <svg>)
#
# Makes <target> that page: the page's half of the front end is in the
# library the front end links; here the page itself is put together from the
# template, with the face from Debian's fonts-liberation.
set(LEPRAVO_WEB_FACE /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf
    CACHE FILEPATH "The window's face, which the page embeds")
set(LEPRAVO_WEB_FACE_LICENCE /usr/share/doc/fonts-liberation/copyright
    CACHE FILEPATH "The licence of the window's face, which the page carries beside it")
foreach(file LEPRAVO_WEB_FACE LEPRAVO_WEB_FACE_LICENCE)
  if(NOT EXISTS ${${file}})
    message(FATAL_ERROR "${file} (${${file}}) is missing: the page embeds it; it comes with Debian's "
                        "${LEPRAVO_FONT_PACKAGE}")
  endif()
endforeach()

function(lepravo_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TEMPLATE;ICON" "")
  set(shell ${CMAKE_CURRENT_BINARY_DIR}/${target}_shell.html)
  add_custom_command(OUTPUT ${shell}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${ARG_TEMPLATE} -DOUTPUT=${shell} -DFACE=${LEPRAVO_WEB_FACE}
            -DLICENCE=${LEPRAVO_WEB_FACE_LICENCE} -DICON=${ARG_ICON} -P ${PROJECT_SOURCE_DIR}/cmake/WebShell.cmake
    DEPENDS ${ARG_TEMPLATE} ${LEPRAVO_WEB_FACE} ${LEPRAVO_WEB_FACE_LICENCE} ${ARG_ICON}
            ${PROJECT_SOURCE_DIR}/cmake/WebShell.cmake
    VERBATIM)
  add_custom_target(${target}_shell DEPENDS ${shell})
  add_dependencies(${target} ${target}_shell)
  set_target_properties(${target} PROPERTIES SUFFIX .html LINK_DEPENDS ${shell})
  # Only what a page uses: no file system, no code for node; memory grows
  # with the plot's canvas on a dense screen. The page is not minified: the
  # face's licence stays in it. Its WebAssembly is small enough to compile
  # at once, so the window is made while the page is parsed and shows in
  # its first frame.
  target_link_options(${target} PRIVATE --shell-file ${shell} -sENVIRONMENT=web -sFILESYSTEM=0
                      -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sWASM_ASYNC_COMPILATION=0)
  # main() hands the thread back to the page by unwinding its own frame with a
  # JavaScript exception. Compiled with C++ exceptions, that unwinding would
  # run the destructors of the application and its windows on its way out.
  set_source_files_properties(main.cpp PROPERTIES COMPILE_OPTIONS -fno-exceptions)
endfunction()

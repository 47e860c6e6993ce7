# The browser's program is one page, lepravo.html, that holds everything it
# needs: its WebAssembly and JavaScript, the window's face with its licence,
# and its icon. It asks the network for nothing.
#
# lepravo_web_page(<target> TEMPLATE <html.in> ICON <svg> START <js>)
#
# Links <target> as JavaScript with its WebAssembly beside it, START run
# before the rest, and makes the target <target>_page, which puts them into
# the page <target>.html beside them, from the template, with the face from
# Debian's fonts-liberation. The page's half of the front end is in the
# library the front end links.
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
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TEMPLATE;ICON;START" "")
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.html)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${ARG_TEMPLATE} -DOUTPUT=${page} -DSCRIPT=$<TARGET_FILE:${target}>
            -DPROGRAM=$<TARGET_FILE_DIR:${target}>/${target}.wasm -DFACE=${LEPRAVO_WEB_FACE}
            -DLICENCE=${LEPRAVO_WEB_FACE_LICENCE} -DICON=${ARG_ICON} -P ${PROJECT_SOURCE_DIR}/cmake/WebShell.cmake
    DEPENDS ${target} ${ARG_TEMPLATE} ${LEPRAVO_WEB_FACE} ${LEPRAVO_WEB_FACE_LICENCE} ${ARG_ICON}
            ${PROJECT_SOURCE_DIR}/cmake/WebShell.cmake
    VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${page})
  set_property(GLOBAL PROPERTY LEPRAVO_WEB_PAGE ${page})
  # Only what a page uses: no file system, no code for node; memory grows
  # with the plot's canvas on a dense screen. The page carries the
  # WebAssembly itself (see web_start.js), which is small enough to compile
  # at once, so the window is made while the page is parsed and shows in its
  # first frame.
  target_link_options(${target} PRIVATE -sSINGLE_FILE=0 -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1
                      -sWASM_ASYNC_COMPILATION=0 "SHELL:--pre-js ${ARG_START}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ARG_START})
endfunction()

# The Windows program's icon and version, compiled into its .exe.
#
# lepravo_windows_resources(<target> ICON_SOURCE <svg> RC_TEMPLATE <rc.in>)
#
# Renders the SVG at the sizes Windows shows an icon in, from 16 pixels (the
# title bar) to 256 (Explorer's largest), each drawn from the vectors rather
# than scaled from one bitmap, into one .ico;
# configures the resource script with it and the project's version; and adds
# the script to <target>. LEPRAVO_ICON names the .ico, which the installer
# shows too.
set(LEPRAVO_ICON ${PROJECT_BINARY_DIR}/lepravo.ico)
find_program(LEPRAVO_RSVG_CONVERT rsvg-convert REQUIRED DOC "librsvg's rsvg-convert, which renders the icon")
find_program(LEPRAVO_IMAGEMAGICK_CONVERT convert REQUIRED DOC "ImageMagick's convert, which packs the icon")

function(lepravo_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ICON_SOURCE;RC_TEMPLATE" "")
  set(renders)
  foreach(size 16 24 32 48 64 256)
    set(render ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}.png)
    add_custom_command(OUTPUT ${render}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
      COMMAND ${LEPRAVO_RSVG_CONVERT} --width ${size} --height ${size} --output ${render} ${ARG_ICON_SOURCE}
      DEPENDS ${ARG_ICON_SOURCE}
      VERBATIM)
    list(APPEND renders ${render})
  endforeach()
  # -strip leaves out the time stamps, so the same SVG gives the same .exe.
  add_custom_command(OUTPUT ${LEPRAVO_ICON}
    COMMAND ${LEPRAVO_IMAGEMAGICK_CONVERT} ${renders} -strip ${LEPRAVO_ICON}
    DEPENDS ${renders}
    VERBATIM)
  # For the tests of other folders whose programs carry the icon too.
  add_custom_target(lepravo_icon DEPENDS ${LEPRAVO_ICON})

  # Windows numbers a version with four parts: 1.0 is 1,0,0,0.
  set(LEPRAVO_VERSION_NUMBERS)
  foreach(part MAJOR MINOR PATCH TWEAK)
    set(number ${PROJECT_VERSION_${part}})
    if(number STREQUAL "")
      set(number 0)
    endif()
    list(APPEND LEPRAVO_VERSION_NUMBERS ${number})
  endforeach()
  list(JOIN LEPRAVO_VERSION_NUMBERS "," LEPRAVO_VERSION_NUMBERS)
  # "Copyright: 2026 lepravo developers" in data/copyright.
  file(STRINGS ${PROJECT_SOURCE_DIR}/data/copyright holder REGEX "^Copyright: " LIMIT_COUNT 1)
  string(REGEX REPLACE "^Copyright: " "Copyright " LEPRAVO_COPYRIGHT "${holder}, GPL-3.0-or-later")

  get_filename_component(name ${ARG_RC_TEMPLATE} NAME_WLE)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name})
  configure_file(${ARG_RC_TEMPLATE} ${script} @ONLY)
  target_sources(${target} PRIVATE ${script})
  # The resource compiler does not say which files a script reads.
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${LEPRAVO_ICON})
endfunction()

# Parts of the build that need more than the program does. Each has a cache
# variable that is ON (built; configuring fails without the dependency),
# AUTO (built when the dependency is found, else skipped with one message)
# or OFF. The presets set ON for what they build.
function(lepravo_optional_part variable)
  set(${variable} AUTO CACHE STRING "ON, AUTO (when the dependency is found) or OFF")
  set_property(CACHE ${variable} PROPERTY STRINGS ON AUTO OFF)
endfunction()

# Sets <result> in the caller to whether the part under <variable> is built,
# given whether its dependency was found (<found>, a variable name).
function(lepravo_build_optional result variable found part dependency)
  string(TOUPPER "${${variable}}" mode)
  if(mode STREQUAL "AUTO")
    set(build FALSE)
    if(${found})
      set(build TRUE)
    else()
      message(STATUS "Skipping ${part}: ${dependency} not found (${variable}=ON requires it)")
    endif()
  elseif(${variable})
    if(NOT ${found})
      message(FATAL_ERROR "${variable} is ON, but ${part} need ${dependency}, which was not found")
    endif()
    set(build TRUE)
  else()
    set(build FALSE)
  endif()
  set(${result} ${build} PARENT_SCOPE)
endfunction()

# The project's warning flags, applied to every target we build.
function(lepravo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
  if(LEPRAVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

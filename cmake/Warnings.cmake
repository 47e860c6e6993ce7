# The project's warning flags, applied to every target we build. Warnings
# become errors where CMAKE_COMPILE_WARNING_AS_ERROR is on, as the test
# command sets it.
function(lepravo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
endfunction()

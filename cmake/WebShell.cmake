# Puts the page together (see WebPage.cmake): TEMPLATE with the program's
# JavaScript SCRIPT, its WebAssembly PROGRAM, the face FACE and the icon ICON
# (those three as base64) and the face's licence LICENCE, into OUTPUT.
foreach(file PROGRAM FACE ICON)
  execute_process(COMMAND base64 -w0 ${${file}} OUTPUT_VARIABLE ${file}_BASE64 COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(READ ${SCRIPT} PROGRAM_SCRIPT)
# The script sits inside a script element, which "</script" would end early.
string(FIND "${PROGRAM_SCRIPT}" "</script" early)
if(NOT early EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\", which would end the page's script early")
endif()
file(READ ${LICENCE} FACE_LICENCE)
# The licence sits in an HTML comment, which "--" must not end early.
string(REPLACE "--" "- -" FACE_LICENCE "${FACE_LICENCE}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

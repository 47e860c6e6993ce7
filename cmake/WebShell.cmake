# Puts the page's shell together (see WebPage.cmake): TEMPLATE with the face
# FACE and the icon ICON as base64, and the face's licence LICENCE, into OUTPUT.
foreach(file FACE ICON)
  execute_process(COMMAND base64 -w0 ${${file}} OUTPUT_VARIABLE ${file}_BASE64 COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(READ ${LICENCE} FACE_LICENCE)
# The licence sits in an HTML comment, which "--" must not end early.
string(REPLACE "--" "- -" FACE_LICENCE "${FACE_LICENCE}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

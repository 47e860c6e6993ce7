# The newest release as the metainfo tells it, read from the head entry of
# the Debian changelog (data/changelog):
#   LEPRAVO_RELEASE_DATE   the date of the entry's trailer line, YYYY-MM-DD
#   LEPRAVO_RELEASE_ITEMS  the entry's items as AppStream <li> elements
# The entry's version is checked against the project's by data/CMakeLists.txt.

file(READ ${CMAKE_CURRENT_SOURCE_DIR}/changelog changelog)
string(FIND "${changelog}" "\n -- " trailerStart)
if(trailerStart EQUAL -1)
  message(FATAL_ERROR "data/changelog: the head entry has no trailer line")
endif()
string(SUBSTRING "${changelog}" 0 ${trailerStart} headEntry)
string(SUBSTRING "${changelog}" ${trailerStart} -1 fromTrailer)

# The trailer: " -- name <address>  Tue, 15 Dec 2026 08:00:00 +0000".
if(NOT fromTrailer MATCHES "^\n -- [^\n]*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "data/changelog: the head entry's trailer line has no date")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} monthIndex)
if(monthIndex EQUAL -1)
  message(FATAL_ERROR "data/changelog: '${CMAKE_MATCH_2}' in the head entry's date is not a month")
endif()
math(EXPR month "${monthIndex} + 1")
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
  set(month 0${month})
endif()
string(LENGTH "${day}" digits)
if(digits EQUAL 1)
  set(day 0${day})
endif()
set(LEPRAVO_RELEASE_DATE ${year}-${month}-${day})

# The items: "  * text" lines, each continued on lines indented further.
string(FIND "${headEntry}" "\n" headingEnd)
string(SUBSTRING "${headEntry}" ${headingEnd} -1 items)
string(STRIP "${items}" items)
if(NOT items MATCHES "^\\* ")
  message(FATAL_ERROR "data/changelog: the head entry has no items")
endif()
string(SUBSTRING "${items}" 2 -1 items) # the first item's "* "
string(REPLACE "&" "&amp;" items "${items}")
string(REPLACE "<" "&lt;" items "${items}")
string(REPLACE ">" "&gt;" items "${items}")
string(REGEX REPLACE "\n +\\* " "</li><li>" items "${items}")
string(REGEX REPLACE "[ \n]+" " " items "${items}")
set(LEPRAVO_RELEASE_ITEMS "<li>${items}</li>")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS changelog)

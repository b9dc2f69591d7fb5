# Writes the documents a Debian package must carry: `changelog`, Debian's form of CHANGELOG.md
# (whose newest release must be VERSION), and `copyright`, the machine-readable form of LICENSE.
#   SOURCE_DIR  where CHANGELOG.md and LICENSE are
#   OUTPUT_DIR  where the two files go
#   VERSION     the package's version
#   MAINTAINER  "Name <address>", who signs the changelog
cmake_minimum_required(VERSION 3.20)

file(STRINGS "${SOURCE_DIR}/CHANGELOG.md" lines)
set(entries "")
set(release "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    if(release)
      break()
    endif()
    set(release "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_2}")
    set(month "${CMAKE_MATCH_3}")
    set(day "${CMAKE_MATCH_4}")
    string(REGEX REPLACE "^0" "" month "${month}")
    string(REGEX REPLACE "^0" "" day "${day}")
  elseif(release AND line MATCHES "^- (.+)$")
    string(APPEND entries "  * ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(NOT release STREQUAL VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is '${release}', the project's ${VERSION}")
endif()

# The day of the week, which Debian's date form names (Sakamoto's method; 0 is Sunday).
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR index "${month} - 1")
list(GET month_offsets ${index} offset)
set(y ${year})
if(month LESS 3)
  math(EXPR y "${year} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday_name)
list(GET months ${index} month_name)
if(day LESS 10)
  set(day "0${day}")
endif()
file(WRITE "${OUTPUT_DIR}/changelog"
     "qvx (${VERSION}) unstable; urgency=medium\n\n${entries}\n"
     " -- ${MAINTAINER}  ${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000\n")

# The license text after its copyright line, indented, with "." for its empty lines.
file(STRINGS "${SOURCE_DIR}/LICENSE" license)
set(text "")
set(copyright "")
foreach(line IN LISTS license)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    set(copyright "${CMAKE_MATCH_1}")
  elseif(copyright)
    if(line STREQUAL "")
      if(NOT text STREQUAL "")
        string(APPEND text " .\n")
      endif()
    else()
      string(APPEND text " ${line}\n")
    endif()
  endif()
endforeach()
file(WRITE "${OUTPUT_DIR}/copyright"
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: qvx\n"
     "Upstream-Contact: ${MAINTAINER}\n\n"
     "Files: *\n"
     "Copyright: ${copyright}\n"
     "License: Expat\n"
     "${text}")

# Checks the include lines of every library's sources against the layers of
# Schichten.cmake: a library may include its own headers and those of the
# libraries it may use, never a header of a library above or beside it.
#
#   cmake -DQUELLEN=<source folder> -P cmake/SchichtenPruefen.cmake
#
# Prints every upward include and fails when there is one.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Schichten.cmake)

if(NOT QUELLEN)
  get_filename_component(QUELLEN ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()

# Which library each header belongs to (a header name is unique across the
# libraries, as every library's folder is on the include path of those above).
foreach(entry IN LISTS VARO_SCHICHTEN)
  varo_schicht_lesen("${entry}" name ordner darf)
  file(GLOB koepfe RELATIVE ${QUELLEN}/${ordner} ${QUELLEN}/${ordner}/*.h)
  foreach(kopf IN LISTS koepfe)
    if(DEFINED besitzer_${kopf})
      message(SEND_ERROR "${kopf} is a header of both ${besitzer_${kopf}} and ${name}")
    endif()
    set(besitzer_${kopf} ${name})
  endforeach()
endforeach()

set(fehler 0)
foreach(entry IN LISTS VARO_SCHICHTEN)
  varo_schicht_lesen("${entry}" name ordner darf)
  file(GLOB dateien ${QUELLEN}/${ordner}/*.cpp ${QUELLEN}/${ordner}/*.h)
  foreach(datei IN LISTS dateien)
    file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(zeile IN LISTS zeilen)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" kopf "${zeile}")
      get_filename_component(kopf ${kopf} NAME)
      set(von ${besitzer_${kopf}})
      if(von AND NOT von STREQUAL name AND NOT von IN_LIST darf)
        file(RELATIVE_PATH rel ${QUELLEN} ${datei})
        message("${rel}: ${name} includes ${kopf} of ${von}, which does not lie below it")
        math(EXPR fehler "${fehler} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fehler GREATER 0)
  message(FATAL_ERROR "${fehler} include(s) against the layers of cmake/Schichten.cmake")
endif()
message("Every library includes only its own headers and those of the layers below it.")

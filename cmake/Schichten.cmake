# The layers of the libraries, from the bottom up: each entry names a library,
# its folder and the libraries it may use, all of which lie below it. A source
# of a library includes headers only of itself and of those; its
# target_link_libraries names only those. What a lower layer must reach above
# it at run time it gets through a function the upper layer hands it at
# start-up (va_global.h).
#
# Included by the top level, which checks the link lines at configure time,
# and by SchichtenPruefen.cmake, the test that checks the include lines.
set(VARO_SCHICHTEN
  "host|host|"
  "host_fenster|host/fenster|host"
  "itools|priv/itools|host"
  "zamlib|zamlib|itools,host"
  "scview|scview|zamlib,itools,host"
  "va|priv/va|scview,zamlib,itools,host"
  "boden|priv/boden|va,scview,zamlib,itools,host"
  "nad|nad|va,scview,zamlib,itools,host"
  "widgets|widgets|itools,host"
  "varolib|varo/lib|boden,nad,va,scview,zamlib,itools,host"
  "varoui|varo|varolib,widgets,boden,nad,va,scview,zamlib,itools,host,host_fenster")

# Splits entry into name, folder and the list of what it may use.
macro(varo_schicht_lesen entry name ordner darf)
  string(REPLACE "|" ";" _teile "${entry}")
  list(GET _teile 0 ${name})
  list(GET _teile 1 ${ordner})
  list(GET _teile 2 _darf)
  string(REPLACE "," ";" ${darf} "${_darf}")
endmacro()

# Configure step: every library of the table links only what lies below it,
# and none holds a group of libraries together by repeating them.
function(varo_schichten_links_pruefen)
  set(namen "")
  foreach(entry IN LISTS VARO_SCHICHTEN)
    varo_schicht_lesen("${entry}" name ordner darf)
    list(APPEND namen ${name})
  endforeach()
  foreach(entry IN LISTS VARO_SCHICHTEN)
    varo_schicht_lesen("${entry}" name ordner darf)
    if(NOT TARGET ${name})
      continue()
    endif()
    get_target_property(mult ${name} LINK_INTERFACE_MULTIPLICITY)
    if(mult)
      message(FATAL_ERROR "${name}: LINK_INTERFACE_MULTIPLICITY is set; the layers link only downwards")
    endif()
    get_target_property(links ${name} LINK_LIBRARIES)
    get_target_property(ilinks ${name} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS links ilinks)
      if(lib IN_LIST namen AND NOT lib IN_LIST darf)
        message(FATAL_ERROR "${name} (${ordner}) links ${lib}, which does not lie below it "
                            "(cmake/Schichten.cmake: ${name} may use ${darf})")
      endif()
    endforeach()
  endforeach()
endfunction()

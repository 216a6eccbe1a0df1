# The AppStream data's links, present only when set: the homepage and the
# screenshots (DIGITRANS_HOMEPAGE, DIGITRANS_SCREENSHOT_URL).
function(xml_escaped text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(METAINFO_HOMEPAGE "")
if(DIGITRANS_HOMEPAGE)
    xml_escaped("${DIGITRANS_HOMEPAGE}" url)
    set(METAINFO_HOMEPAGE "\n  <url type=\"homepage\">${url}</url>")
endif()
set(METAINFO_SCREENSHOTS "")
if(DIGITRANS_SCREENSHOT_URL)
    string(REGEX REPLACE "/+$" "" base "${DIGITRANS_SCREENSHOT_URL}")
    xml_escaped("${base}" base)
    set(METAINFO_SCREENSHOTS "
  <screenshots>
    <screenshot type=\"default\">
      <caption>Das Hauptmenü mit den Lektionen</caption>
      <caption xml:lang=\"en\">The main menu with the lessons</caption>
      <image type=\"source\" width=\"640\" height=\"480\">${base}/menu-white-colour.png</image>
    </screenshot>
    <screenshot>
      <caption>Lektion 9: PCM-Codierung</caption>
      <caption xml:lang=\"en\">Lesson 9: PCM coding</caption>
      <image type=\"source\" width=\"640\" height=\"480\">${base}/lesson9.png</image>
    </screenshot>
  </screenshots>")
endif()

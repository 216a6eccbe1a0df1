# Writes the page's shell with its style and script put in place, so that
# even the split build's page needs no further file but the program.
file(READ ${TEMPLATE} page)
file(READ ${CSS} css)
file(READ ${JS} js)
file(READ ${LMS_JS} lms_js)
file(READ ${PRINT_JS} print_js)
file(READ ${SCREEN_TEXT_JS} screen_text_js)
string(REPLACE "/*@PAGE_CSS@*/\n" "${css}" page "${page}")
string(REPLACE "/*@PAGE_JS@*/\n" "${js}" page "${page}")
string(REPLACE "/*@LMS_SCRIPT@*/\n" "${lms_js}" page "${page}")
string(REPLACE "/*@PRINT_SCRIPT@*/\n" "${print_js}" page "${page}")
string(REPLACE "/*@SCREEN_TEXT_SCRIPT@*/\n" "${screen_text_js}" page "${page}")
file(WRITE ${OUT} "${page}")

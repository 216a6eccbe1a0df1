# The browser build: the program with the page around it, linked twice from
# the same objects. site/ is digitrans.html + .js + .wasm for a web server;
# single/ is one self-contained digitrans.html (the script and the program
# inside), which also opens from file://. tools/build-web.sh makes both.
set(WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/platform/web/page)
set(WEB_SHELL ${CMAKE_CURRENT_BINARY_DIR}/web_shell.html)
add_custom_command(
    OUTPUT ${WEB_SHELL}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${WEB_PAGE_DIR}/shell.html -DCSS=${WEB_PAGE_DIR}/page.css
            -DJS=${WEB_PAGE_DIR}/page.js -DOUT=${WEB_SHELL} -P ${WEB_PAGE_DIR}/inline_page.cmake
    DEPENDS ${WEB_PAGE_DIR}/shell.html ${WEB_PAGE_DIR}/page.css ${WEB_PAGE_DIR}/page.js
            ${WEB_PAGE_DIR}/inline_page.cmake
    COMMENT "Putting the page's style and script into its shell")
add_custom_target(digitrans_web_shell DEPENDS ${WEB_SHELL})

set(WEB_LINK_OPTIONS
    -sASYNCIFY=1
    -sASYNCIFY_STACK_SIZE=65536
    -sENVIRONMENT=web
    -sFILESYSTEM=0
    -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_digitransKeyBuffer,_digitransKeyCapacity,_digitransKeyOfKeyDown
    --shell-file ${WEB_SHELL})

foreach(variant site single)
    add_executable(digitrans_web_${variant} web_main.cpp)
    target_link_libraries(digitrans_web_${variant} PRIVATE digitrans_screens digitrans_web)
    target_link_options(digitrans_web_${variant} PRIVATE ${WEB_LINK_OPTIONS})
    add_dependencies(digitrans_web_${variant} digitrans_web_shell)
    set_target_properties(digitrans_web_${variant} PROPERTIES
        OUTPUT_NAME digitrans SUFFIX .html LINK_DEPENDS ${WEB_SHELL}
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${variant})
endforeach()
target_link_options(digitrans_web_single PRIVATE -sSINGLE_FILE=1)

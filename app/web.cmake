# The browser build: the program with the page around it. site/ is
# digitrans.html + .js + .wasm for a web server; single/ is one
# self-contained digitrans.html made from them (the script and the program
# inside), which also opens from file://. tools/build-web.sh makes both.
set(WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/platform/web/page)
set(WEB_SHELL ${CMAKE_CURRENT_BINARY_DIR}/web_shell.html)
add_custom_command(
    OUTPUT ${WEB_SHELL}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${WEB_PAGE_DIR}/shell.html -DCSS=${WEB_PAGE_DIR}/page.css
            -DJS=${WEB_PAGE_DIR}/page.js -DLMS_JS=${WEB_PAGE_DIR}/lms.js
            -DPRINT_JS=${WEB_PAGE_DIR}/print_page.js -DCLASS_JS=${WEB_PAGE_DIR}/class_table.js
            -DSCREEN_TEXT_JS=${WEB_PAGE_DIR}/screen_text.js
            -DOUT=${WEB_SHELL} -P ${WEB_PAGE_DIR}/inline_page.cmake
    DEPENDS ${WEB_PAGE_DIR}/shell.html ${WEB_PAGE_DIR}/page.css ${WEB_PAGE_DIR}/page.js
            ${WEB_PAGE_DIR}/lms.js ${WEB_PAGE_DIR}/print_page.js ${WEB_PAGE_DIR}/class_table.js
            ${WEB_PAGE_DIR}/screen_text.js
            ${WEB_PAGE_DIR}/inline_page.cmake
    COMMENT "Putting the page's style and script into its shell")
add_custom_target(digitrans_web_shell DEPENDS ${WEB_SHELL})

set(WEB_LINK_OPTIONS
    -sASYNCIFY=1
    -sASYNCIFY_STACK_SIZE=65536
    # Library code that never waits for a key or a frame: without these,
    # every allocation and type check counts as a place
    # that might, and each function that reaches one is instrumented. The
    # same holds for making, copying and destroying a std::function (only
    # calling one may wait), and for the machine's clock, tones and trace
    # record, which the platform contract makes return at once.
    "-sASYNCIFY_REMOVE=['operator new*','__dynamic_cast','__cxxabiv1::*','std::__2::function<*>::~function*','std::__2::function<*>::function*','gfx::Machine::now*','gfx::Machine::tone*','gfx::Machine::record*']"
    # The compact allocator: the program's allocations are few and small
    # (the texts of a screen, a worksheet's pages), where dlmalloc's speed
    # gains nothing and its code costs 2 KB gzip of the page's budget.
    -sMALLOC=emmalloc
    -sENVIRONMENT=web
    -sFILESYSTEM=0
    -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=_main,_digitransKeyBuffer,_digitransKeyCapacity,_digitransKeyOfKeyDown,_digitransSetRoom,_digitransPointerAreaAt,_digitransStripKeys,_digitransPointerAreaList,_digitransPictureName,_digitransClassFilesClear,_digitransClassFileAdd,_digitransClassTableCsv,_digitransClassTableSkipped,_digitransClassTablePrint,_digitransScreenText,_digitransBlinkingStopped,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
    --shell-file ${WEB_SHELL})

# The class table reads the result files with nlohmann-json, as the runner
# does: the Debian package's header folder alone, not the host's others.
find_path(NLOHMANN_JSON_HEADER nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(WEB_JSON_INCLUDE ${CMAKE_CURRENT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${WEB_JSON_INCLUDE})
file(CREATE_LINK ${NLOHMANN_JSON_HEADER}/nlohmann ${WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)

add_executable(digitrans_web_page web_main.cpp web_class_table.cpp result_file.cpp)
target_include_directories(digitrans_web_page SYSTEM PRIVATE ${WEB_JSON_INCLUDE})
target_compile_definitions(digitrans_web_page PRIVATE JSON_NO_IO JSON_NOEXCEPTION)
target_link_libraries(digitrans_web_page PRIVATE digitrans_app digitrans_web)
target_link_options(digitrans_web_page PRIVATE ${WEB_LINK_OPTIONS})
add_dependencies(digitrans_web_page digitrans_web_shell)
set_target_properties(digitrans_web_page PROPERTIES
    OUTPUT_NAME digitrans SUFFIX .html LINK_DEPENDS ${WEB_SHELL}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)

find_program(NODE node REQUIRED)
set(WEB_SINGLE_FILE ${CMAKE_BINARY_DIR}/single/digitrans.html)
add_custom_command(
    OUTPUT ${WEB_SINGLE_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/single
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/web_single_file.mjs ${CMAKE_BINARY_DIR}/site
            ${WEB_SINGLE_FILE} ${WEB_PAGE_DIR}/inflate.js
    DEPENDS digitrans_web_page ${PROJECT_SOURCE_DIR}/tools/web_single_file.mjs
            ${WEB_PAGE_DIR}/inflate.js
    COMMENT "Making the single-file page")
add_custom_target(digitrans_web_single ALL DEPENDS ${WEB_SINGLE_FILE})

# Runs tools/make_cell_glyphs.py into OUT and fails when the result differs
# from the committed gfx/cell_glyphs.cpp.
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/make_cell_glyphs.py --out ${OUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/make_cell_glyphs.py failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SOURCE_DIR}/gfx/cell_glyphs.cpp
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "gfx/cell_glyphs.cpp is not what tools/make_cell_glyphs.py makes; "
                        "run the generator instead of editing the file")
endif()

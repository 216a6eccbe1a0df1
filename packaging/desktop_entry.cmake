# Run by the install step (install(CODE)): writes the desktop entry with the
# full path of the installed program in Exec=, so that the menu entry starts
# also where the prefix's bin folder is not on PATH (a user install into
# ~/.local before the next login).
#   DESKTOP_IN   the template, DESKTOP_OUT  where to write it,
#   PROGRAM      the installed program's full path
string(REGEX MATCH "[ \t\n\"'\\\\><~|&;$*?#()`]" needs_quotes "${PROGRAM}")
if(needs_quotes)
    # Inside quotes the desktop entry specification escapes ", `, $ and \
    # with a backslash; the file format then doubles every backslash.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${PROGRAM}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    set(DESKTOP_EXEC "\"${quoted}\"")
else()
    set(DESKTOP_EXEC "${PROGRAM}")
endif()
configure_file(${DESKTOP_IN} ${DESKTOP_OUT} @ONLY)

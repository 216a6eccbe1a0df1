# The files an install puts under a prefix, sorted, for the packaging checks:
#   expected_files SOURCE-DIR BUILD-DIR
expected_files() {
    local source=$1 build=$2
    {
        grep -v '^#' "$source/tests/packaging/installed_files.txt"
        # The browser version, where the build makes it.
        if grep -q '^DIGITRANS_WEB_PAGE:BOOL=ON$' "$build/CMakeCache.txt"; then
            echo share/digitrans/digitrans.html
            echo share/digitrans/digitrans-scorm12.zip
        fi
        for shot in "$source"/docs/screens/*.png; do
            echo "share/doc/digitrans/docs/screens/${shot##*/}"
        done
    } | sort
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

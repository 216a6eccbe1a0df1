# The files an install puts under a prefix, sorted, for the packaging checks:
#   expected_files SOURCE-DIR
expected_files() {
    local source=$1
    {
        grep -v '^#' "$source/tests/packaging/installed_files.txt"
        for shot in "$source"/docs/screens/*.png; do
            echo "share/doc/digitrans/docs/screens/${shot##*/}"
        done
    } | sort
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it: its name,
# its fields, that Depends names the package of every shared library the
# programs link, its file list, and that lintian finds no error in it.
#   check_package.sh SOURCE-DIR BUILD-DIR VERSION
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
version=$3
. "$source_dir/tests/packaging/expected_files.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
}
deb=$work/digitrans_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") (cpack made: $(cd "$work" && ls ./*.deb))"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = digitrans ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == "digitrans developers <"*@*">" ]] || fail "Maintainer: $(field Maintainer)"
# No address the project does not control: the default maintainer's lies in
# the reserved domain .invalid, and there is no Homepage unless one is set.
if ! grep -q '^DIGITRANS_MAINTAINER:STRING=' "$build_dir/CMakeCache.txt" ||
    grep -q '^DIGITRANS_MAINTAINER:STRING=.*\.invalid>$' "$build_dir/CMakeCache.txt"; then
    [[ "$(field Maintainer)" == *".invalid>" ]] || fail "Maintainer: $(field Maintainer)"
fi
grep -q '^DIGITRANS_HOMEPAGE:STRING=.' "$build_dir/CMakeCache.txt" || [ -z "$(field Homepage)" ] ||
    fail "Homepage: $(field Homepage)"
[[ "$(field Description)" == *"digital signal transmission"* ]] || fail "Description"
[ "$(field Description | wc -l)" -gt 3 ] || fail "the description has no long text"

# Every library the programs need comes from a package that Depends names.
depends=$(field Depends)
dpkg-deb -x "$deb" "$work/root"
for program in "$work"/root/usr/bin/*; do
    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found {print $NF; found = 1}')
        [ -n "$path" ] || fail "$library is not installed"
        # Debian 12 lists its libraries under /lib or /usr/lib, whichever
        # the package was built with.
        package=$( (dpkg -S "$path" || dpkg -S "$(realpath "$path")" || dpkg -S "/usr$path") \
            2>/dev/null | sed -n '1s/:.*//p')
        [ -n "$package" ] || fail "no package has $path"
        [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
            fail "Depends ($depends) lacks $package, which has $library"
    done
done
for package in libsdl2-2.0-0 libpng16-16 libcairo2 libpango-1.0-0 fonts-dejavu-core; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package"
done

# The same files as an install, under /usr, and nothing else.
diff -u <(expected_files "$source_dir" "$build_dir" | sed 's|^|usr/|') \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort) ||
    fail "the package's files differ from tests/packaging/installed_files.txt"

# The same build packed again gives the same bytes (the time stamps are
# the last commit's, SOURCE_DATE_EPOCH).
sleep 1
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/again" >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB, the second time"
cmp -s "$deb" "$work/again/$(basename "$deb")" || fail "two cpack runs give different packages"

# The programs are hardened as Debian's own: stack protector, fortified
# calls, read-only relocations bound at start (hardening-check from
# devscripts). Control-flow protection is left out of the check: Debian
# 12's start files carry no CET marking, so no program linked there has it.
for program in "$work"/root/usr/bin/*; do
    hardening-check --nocfprotection "$program" >"$work/hardening.log" 2>&1 || {
        cat "$work/hardening.log" >&2
        fail "hardening-check: $(basename "$program")"
    }
done

# Debian's checker: no errors and no hardening tags (its warnings and notes
# are listed).
if command -v lintian >/dev/null; then
    lintian --allow-root "$deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    ! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
    ! grep -q 'hardening' "$work/lintian.log" || fail "lintian reports hardening tags"
fi
echo "package check passed: $(basename "$deb")"

#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what arrives: the
# files, the desktop entry and the AppStream data (with Debian's
# validators), the icons, the manual pages, and that the installed
# programs run from an empty folder with the source and build trees out of
# sight.
#   check_install.sh SOURCE-DIR BUILD-DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
. "$source_dir/tests/packaging/expected_files.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# Exactly the expected files.
diff -u <(expected_files "$source_dir" "$build_dir") <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fail "the installed files differ from tests/packaging/installed_files.txt"

# The desktop entry.
desktop=$prefix/share/applications/digitrans.desktop
desktop-file-validate "$desktop" | { grep -v ': hint: ' || true; } | { ! grep . >&2; } ||
    fail "desktop-file-validate reports problems"
# Exec names the installed program in full: the prefix's bin folder need
# not be on PATH (~/.local/bin before the next login). One main category,
# so that the entry appears once in the menu.
for line in 'Name=digitrans' "Exec=$prefix/bin/digitrans" 'Icon=digitrans' 'Terminal=false' \
    'Categories=Education;Electricity;Engineering;' \
    'GenericName=Lernprogramm Übertragungstechnik' \
    'Comment=Lernprogramm zu den Grundlagen der digitalen Signalübertragung'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
for word in Übertragungstechnik Binärzahlen transmission binary; do
    grep -q "^Keywords=.*$word;" "$desktop" || fail "the keywords lack '$word'"
done

# The AppStream data, named by its id.
metainfo=$prefix/share/metainfo/org.digitrans.digitrans.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2
    fail "appstreamcli validate reports problems"
}
for text in '<id>org.digitrans.digitrans</id>' '<summary>Lernprogramm' '<summary xml:lang="en">' \
    '<p xml:lang="en">' '<launchable type="desktop-id">digitrans.desktop</launchable>' \
    '<release version="'; do
    grep -qF "$text" "$metainfo" || fail "the metainfo lacks '$text'"
done
# No web or mail address the project does not control, unless the build
# was told one (DIGITRANS_HOMEPAGE, DIGITRANS_SCREENSHOT_URL).
if ! grep -q '^DIGITRANS_HOMEPAGE:STRING=.' "$build_dir/CMakeCache.txt" &&
    ! grep -q '^DIGITRANS_SCREENSHOT_URL:STRING=.' "$build_dir/CMakeCache.txt"; then
    ! grep -rqE 'https?://|www\.|digitrans\.org' "$metainfo" "$desktop" ||
        fail "the metainfo or the desktop entry names an address nobody here controls"
fi

# The browser version is the one the build made.
if [ -f "$prefix/share/digitrans/digitrans.html" ]; then
    cmp -s "$prefix/share/digitrans/digitrans.html" "$build_dir/web-page/digitrans.html" ||
        fail "share/digitrans/digitrans.html is not the browser version the build made"
    cmp -s "$prefix/share/digitrans/digitrans-scorm12.zip" "$build_dir/web-page/digitrans-scorm12.zip" ||
        fail "share/digitrans/digitrans-scorm12.zip is not the package the build made"
fi

# The icons have the size their folder says.
for icon in "$prefix"/share/icons/hicolor/*/apps/digitrans.png; do
    size=${icon%/apps/*}
    size=${size##*/}
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
    [ "${w}x${h}" = "$size" ] || fail "$icon is ${w}x${h}"
done

# The manual pages render without warnings and name every option of --help.
for page in digitrans digitrans-script; do
    file=$prefix/share/man/man1/$page.1.gz
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
    text=$(MANWIDTH=200 man -l "$file" 2>/dev/null)
    for option in $("$prefix/bin/$page" --help | grep -o -- '--[a-z-]*' | sort -u); do
        grep -qF -- "$option" <<<"$text" || fail "man $page does not describe $option"
    done
    for section in SYNOPSIS OPTIONS ENVIRONMENT FILES 'EXIT STATUS'; do
        grep -q "^$section" <<<"$text" || fail "man $page has no $section section"
    done
done
grep -q 'Ctrl+S' <(man -l "$prefix/share/man/man1/digitrans.1.gz" 2>/dev/null) ||
    fail "man digitrans does not name the picture key"

# The installed programs need nothing from the source or build tree: run
# them from an empty folder with both trees covered by empty file systems.
"$build_dir/app/digitrans-script" --png "$work/expected.png" 7 F4 UP >/dev/null
mkdir "$work/empty"
run_hidden() {
    mount -t tmpfs none "$build_dir" && mount -t tmpfs none "$source_dir" &&
        cd "$work/empty" &&
        env -i PATH=/usr/bin:/bin "$prefix/bin/digitrans-script" --png shot.png 7 F4 UP &&
        if [ -x "$prefix/bin/digitrans" ]; then
            env -i PATH=/usr/bin:/bin "$prefix/bin/digitrans" --version
        fi
}
export -f run_hidden
export build_dir source_dir work prefix
if unshare -m true 2>/dev/null; then
    unshare -m bash -c run_hidden >/dev/null
elif unshare -rm true 2>/dev/null; then
    unshare -rm bash -c run_hidden >/dev/null
else
    # Where no mount namespace may be made, the run from an empty folder
    # still shows that no file is looked for beside the working folder.
    echo "note: unshare is not allowed here; the trees stay visible" >&2
    (cd "$work/empty" && env -i PATH=/usr/bin:/bin "$prefix/bin/digitrans-script" --png shot.png \
        7 F4 UP >/dev/null)
fi
cmp -s "$work/expected.png" "$work/empty/shot.png" ||
    fail "the installed digitrans-script draws differently"
for program in "$prefix"/bin/*; do
    ! readelf -d "$program" | grep -q 'R.*PATH' || fail "$program has a run path"
done
# A prefix with a blank in it gets a quoted Exec line that is still valid.
spaced="$work/with blank"
cmake --install "$build_dir" --prefix "$spaced" >/dev/null
grep -qxF "Exec=\"$spaced/bin/digitrans\"" "$spaced/share/applications/digitrans.desktop" ||
    fail "Exec for a prefix with a blank: $(grep Exec= "$spaced/share/applications/digitrans.desktop")"
desktop-file-validate "$spaced/share/applications/digitrans.desktop" | { grep -v ': hint: ' || true; } |
    { ! grep . >&2; } || fail "desktop-file-validate: the entry for a prefix with a blank"

# The uninstall target removes the last install and the folders it left
# empty; the prefix's shared folders stay.
touch "$spaced/share/applications/other.desktop"
cmake --build "$build_dir" --target uninstall >/dev/null
left=$(cd "$spaced" && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
[ "$left" = "bin share share/applications share/applications/other.desktop share/doc share/icons share/icons/hicolor share/man share/man/man1 share/metainfo " ] ||
    fail "after uninstall there is left: $left"
echo "install check passed"

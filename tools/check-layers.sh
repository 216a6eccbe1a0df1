#!/usr/bin/env bash
# Checks that includes point down only:
#     app -> shell, lessons, exercises -> screens -> gfx -> platform interface
# A lesson includes no other lesson, the shell no lesson and no lesson the
# shell; gfx knows no backend, and no backend knows another.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder, then the include prefixes its files may use besides their own
# folder and the standard and system headers.
rules=(
    "gfx|"
    "platform/common|gfx/"
    "platform/output|gfx/ platform/common/"
    "screens|gfx/ version.h"
    "shell|gfx/ screens/ version.h"
    "lessons/*|gfx/ screens/"
    "exercises|gfx/ screens/"
    "app|gfx/ screens/ shell/ lessons/ exercises/ platform/ version.h"
)
# Every other folder under platform/ is a backend, a new one included
# without a word here: it may use gfx/, what no backend owns and the output
# files, never another backend.
for dir in platform/*/; do
    dir=${dir%/}
    case $dir in platform/common | platform/output) continue ;; esac
    rules+=("$dir|gfx/ platform/common/ platform/output/")
done

status=0
for rule in "${rules[@]}"; do
    pattern=${rule%%|*}
    allowed=${rule#*|}
    for dir in $pattern; do
        [ -d "$dir" ] || continue
        while IFS= read -r hit; do
            file=${hit%%:*}
            target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${hit#*:}")
            ok=0
            case $target in "$dir"/*) ok=1 ;; esac
            # A file may include its neighbours by their full path only.
            for prefix in $allowed; do
                case $target in "$prefix"*) ok=1 ;; esac
            done
            if [ $ok = 0 ]; then
                echo "$file includes $target: $dir may not include that" >&2
                status=1
            fi
        done < <(grep -rHE '^#include "' --include='*.h' --include='*.cpp' "$dir" || true)
    done
done
exit $status

#!/usr/bin/env bash
# Checks the Debian package that scripts/make-package.sh made: lintian, the desktop entry and the AppStream
# metadata by their validators, the package's files against the program folder the build laid out, its
# Depends against the libraries the program names, and a start of the packaged program, by its menu entry's
# command and as an account without rights, on a private X server until its first window.
# The package is unpacked into a temporary folder, not installed: the machine is left as it was.
# Usage: scripts/check-package.sh [PACKAGE.deb]   (default: the one package in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh package
if [ $# -gt 0 ]; then
  deb=$1
else
  debs=(build/tolvane_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "Expected one build/tolvane_*.deb, found: ${debs[*]}" >&2; exit 1; }
  deb=${debs[0]}
fi
fail() { echo "check-package: $*" >&2; exit 1; }

echo "lintian $deb"
lintian --fail-on error,warning --display-info "$deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
root=$work/root
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root/usr/share/applications/tolvane.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

# The program folder holds, through its links, what the build's program folder holds but for the two
# libraries whose code the program carries (they serve the tests and the widget gallery); the rest of the
# package is the desktop's and the documentation's.
(cd build/Tolvane && find . -mindepth 1 ! -name libtvObjDemo.so ! -name libtvplatform.so | sort) >"$work/built"
(cd "$root/usr/lib/tolvane" && find -L . -mindepth 1 | sort) >"$work/packaged"
diff -u "$work/built" "$work/packaged" || fail "the packaged program folder differs from build/Tolvane (- built, + packaged)"
sizes=(16 22 24 32 48 64 128 256)
{
  printf '%s\n' ./usr/bin/tolvane ./usr/share/applications/tolvane.desktop \
    ./usr/share/icons/hicolor/scalable/apps/tolvane.svg ./usr/share/man/man1/tolvane.1.gz \
    ./usr/share/doc/tolvane/copyright ./usr/share/doc/tolvane/changelog.gz
  for size in "${sizes[@]}"; do echo "./usr/share/icons/hicolor/${size}x${size}/apps/tolvane.png"; done
  basename -a "$root"/usr/share/metainfo/* | sed 's|^|./usr/share/metainfo/|'
} | sort >"$work/expected"
(cd "$root" && find . ! -type d ! -path './usr/lib/tolvane/*' ! -path './usr/share/tolvane/*' | sort) >"$work/others"
diff -u "$work/expected" "$work/others" || fail "the package's other files differ from the expected ones (- expected, + packaged)"

# Each library the program or its print module names, whether linked or opened at run time, comes from a
# package that Depends lists.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | sort -u)
for binary in "$root"/usr/lib/tolvane/*; do
  [ -f "$binary" ] && [ ! -L "$binary" ] && readelf -h "$binary" >/dev/null 2>&1 || continue
  for library in $(strings -a "$binary" | grep -E '^lib[A-Za-z0-9_+.-]+\.so(\.[0-9]+)*$' | grep -v '^libtvprint\.so$' | sort -u); do
    path=$(ldconfig -p | awk -v l="$library" '$1 == l && /x86-64/ && !found {print $NF; found = 1}')
    [ -n "$path" ] || fail "$(basename "$binary") names $library, which no installed library provides"
    # dpkg knows a file by the path its package gave, with or without /usr before /lib.
    owner=$( (dpkg -S "/usr${path#/usr}" || dpkg -S "${path#/usr}") 2>/dev/null | cut -d: -f1 | sed -n 1p)
    grep -qx "$owner" <<<"$depends" || fail "$(basename "$binary") names $library, of $owner, which Depends does not list"
  done
done

# The start: the menu entry's command, found on the PATH, run by an account without rights in a home of its
# own, until the program maps its first window. Run as root, the check takes the account nobody; run by
# another account, that account.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/tolvane.desktop")
home=$work/home
mkdir -p "$home"
mkdir -m 700 "$home/runtime"
as_account=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody: "$home"
  as_account=(runuser -u nobody --)
fi
before=$(cd "$root" && find . -printf '%p %s %T@\n' | sort)
"${as_account[@]}" env -i PATH="$root/usr/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    $1 >"$HOME/run.log" 2>&1 </dev/null &
    pid=$!
    # The file of learners is made beside the first window, which does not wait for it.
    learners=$HOME/.local/share/Kelmor/TolvaneDemo/learners.sqlite
    for _ in $(seq 120); do
      if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && [ -f "$learners" ]; then
        kill "$pid"
        wait "$pid" || true
        exit 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 1
    done
    kill "$pid" 2>/dev/null || true
    echo "The packaged program showed no window and made no learners file within 120 s:" >&2
    cat "$HOME/run.log" >&2
    exit 1' start "$command"
after=$(cd "$root" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the program changed its own installed files"
echo "check-package: $deb passed"

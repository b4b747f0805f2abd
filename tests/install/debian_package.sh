#!/usr/bin/env bash
# Builds the .deb with CPack into a scratch folder and checks it with dpkg-deb: the files an installed
# game needs, a menu entry desktop-file-validate accepts, and Depends naming the Debian package of
# every library the game links and of the GL libraries SDL and epoxy open while it runs.
set -euo pipefail
cpack_command="$1"
build="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/korvane-debian-package-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "$*" >&2; failed=1; }

"$cpack_command" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null
debs=("$scratch"/out/korvane_*.deb)
[ -f "${debs[0]}" ] || { echo "cpack made no korvane .deb in $scratch/out" >&2; exit 1; }
deb="${debs[0]}"

listing="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for file in usr/bin/korvane usr/share/korvane/content/catalogue.json \
  usr/share/korvane/content/fonts/KorvaneGothic.ttf usr/share/applications/korvane.desktop \
  usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/korvane.png; do
  grep -qx "\./$file" <<<"$listing" || fail "the package lacks /$file"
done

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/korvane.desktop" || fail "the menu entry is not valid"

# Depends as bare package names: "libc6 (>= 2.34), libgl1" -> libc6 libgl1.
depends="$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' | sort -u)"
# The Debian package that holds a library file, whichever of /lib and /usr/lib it was registered under.
owner() {
  local path real
  real="$(realpath "$1")"
  for path in "$1" "$real" "/usr${1#/usr}" "${1#/usr}" "/usr${real#/usr}" "${real#/usr}"; do
    dpkg-query -S "$path" 2>/dev/null | head -n1 | cut -d: -f1 && return 0
  done
  return 1
}
libraries="$(ldd "$build/korvane" | awk '$2 == "=>" {print $1, $3}')"
needed="$(readelf -d "$build/korvane" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')"
opened="libGL.so.1 libEGL.so.1 libGLESv2.so.2"
for soname in $needed $opened; do
  path="$(awk -v n="$soname" '$1 == n {print $2}' <<<"$libraries")"
  [ -n "$path" ] || path="$(ldconfig -p | awk -v n="$soname" '$1 == n {print $NF; exit}')"
  [ -n "$path" ] || { fail "$soname is not on this machine"; continue; }
  package="$(owner "$path")" || { fail "no Debian package holds $path"; continue; }
  grep -qx "$package" <<<"$depends" || fail "Depends lacks $package (for $soname): $(dpkg-deb -f "$deb" Depends)"
done
exit "$failed"

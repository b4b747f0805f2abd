#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the installed tree elsewhere and runs the moved game
# with no KORVANE_CONTENT: it has to find its pack from its own place, exit 0 and report no error. A
# game without its pack still runs its frames (it says what is missing and exits 0), so the same run
# with the pack taken away must name the missing pack: that shows the first run's silence means found.
set -euo pipefail
cmake_command="$1"
build="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/korvane-moved-install-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
unset KORVANE_CONTENT

"$cmake_command" --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
run=("$scratch/moved/bin/korvane" --headless --frames 60 --save-dir "$scratch/save")

"${run[@]}" 2>"$scratch/found.txt" || { cat "$scratch/found.txt" >&2; exit 1; }
if grep -q "error" "$scratch/found.txt"; then
  echo "the moved game did not load its pack:" >&2
  cat "$scratch/found.txt" >&2
  exit 1
fi

mv "$scratch/moved/share/korvane/content" "$scratch/pack-taken-away"
"${run[@]}" 2>"$scratch/missing.txt" || true
grep -q "no content pack at $scratch/moved/bin/content" "$scratch/missing.txt" || {
  echo "without its pack the moved game did not say so:" >&2
  cat "$scratch/missing.txt" >&2
  exit 1
}

#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the designer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${MARVIK_BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVIK_TESTS=OFF >/dev/null
cmake --build build/release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
No display found: the designer needs a graphical session.
Without one, use the command-line program instead, for example:
  build/release/bin/marvik-cli --version
  build/release/bin/marvik-cli --help
Or run the designer under a virtual display:  xvfb-run ./run.sh
MSG
  exit 1
fi
exec build/release/bin/marvik "$@"

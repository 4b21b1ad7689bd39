#!/usr/bin/env bash
# The Debian 12 packages MARVIK needs to build, test and run; sourced by
# run.sh and test.sh so the list lives in one place.

MARVIK_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libsqlite3-dev
  fonts-liberation2 fonts-dejavu-core
)
MARVIK_TEST_PACKAGES=(
  googletest libgtest-dev libbenchmark-dev
  libzxing-dev libzint-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth
  cups-daemon cups-client printer-driver-cups-pdf
  desktop-file-utils appstream libxml2-utils man-db groff-base dpkg-dev
)

# ensure_packages PKG...: installs whichever of PKG are missing.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq </dev/null || return 1
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${MARVIK_BUILD_PACKAGES[@]}" "${MARVIK_TEST_PACKAGES[@]}"
scripts/check_format.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DMARVIK_SANITIZE=ON -DMARVIK_BENCH=ON >/dev/null
cmake --build build/test
source scripts/test_printer.sh
start_test_printer
trap stop_test_printer EXIT
cd build/test
ctest --output-on-failure -j"$(nproc)" "$@"

#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it;
# lists the offending lines. Run from anywhere inside the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 2; }
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror

#!/usr/bin/env bash
# Builds everything (installing what is missing: the test and benchmark tools
# too) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

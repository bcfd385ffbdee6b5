#!/usr/bin/env bash
# Builds the picture readers' fuzz target with clang's libFuzzer and runs it.
#   tools/fuzz/run_picture_fuzz.sh [seconds=20] [work-dir]
# The test suite runs it for 20 s; run it longer for a deeper search.
# Exits 77 (skipped) when clang, libFuzzer or Qt's development files are missing.
set -euo pipefail

seconds=${1:-20}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${2:-$root/build/fuzz-picture}
mkdir -p "$work"

cxx=""
for c in clang++ clang++-14; do
  if command -v "$c" >/dev/null 2>&1; then cxx=$c; break; fi
done
[ -n "$cxx" ] || { echo "SKIP: clang++ is not installed (apt-get install clang libclang-rt-14-dev)"; exit 77; }
probe=$work/probe.cpp
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe"
"$cxx" -fsanitize=fuzzer "$probe" -o "$work/probe" >/dev/null 2>&1 ||
  { echo "SKIP: $cxx cannot link libFuzzer (apt-get install libclang-rt-14-dev)"; exit 77; }
qt=$(pkg-config --cflags --libs Qt6Gui 2>/dev/null) || { echo "SKIP: no Qt6Gui development files"; exit 77; }

# Only our own code is instrumented; Qt's decoders run as Debian built them,
# under the address sanitizer's allocator.
target=$work/picture_file_fuzz
# shellcheck disable=SC2086
"$cxx" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/tools/fuzz/picture_file_fuzz.cpp" "$root/ui/shell/picture_file.cpp" "$root/files/regular_file.cpp" \
  $qt -o "$target"

corpus=$work/corpus
mkdir -p "$corpus"
# Qt's decoders may take what the largest accepted picture takes.
QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
  -artifact_prefix="$work/" -print_final_stats=1 \
  "$corpus" "$root/tools/fuzz/corpus/picture_file"
echo "fuzzing the picture readers for ${seconds}s found no fault"

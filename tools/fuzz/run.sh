#!/usr/bin/env bash
# Builds one of the game's libFuzzer targets with clang and runs it.
#   tools/fuzz/run.sh TARGET [seconds=20] [work-dir]
# TARGET: ini_file (the settings file's reader and writer), picture_file (the
# picture readers, with Qt's decoders behind them) or wave_file (the sound
# files' header reader). New inputs go to a scratch corpus in the work folder;
# the committed seeds in tools/fuzz/corpus/TARGET are only read.
# Exits 77 (skipped) when clang, libFuzzer or Qt's development files are missing.
set -euo pipefail

name=${1:?usage: run.sh ini_file|picture_file|wave_file [seconds] [work-dir]}
seconds=${2:-20}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${3:-$root/build/fuzz/$name}
mkdir -p "$work"

cxx=""
for c in clang++ clang++-14; do
  if command -v "$c" >/dev/null 2>&1; then cxx=$c; break; fi
done
[ -n "$cxx" ] || { echo "SKIP: clang++ is not installed (apt-get install clang libclang-rt-14-dev)"; exit 77; }
# libFuzzer itself ships separately from clang (libclang-rt-14-dev).
probe=$work/probe.cpp
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe"
"$cxx" -fsanitize=fuzzer "$probe" -o "$work/probe" >/dev/null 2>&1 ||
  { echo "SKIP: $cxx cannot link libFuzzer (apt-get install libclang-rt-14-dev)"; exit 77; }

extra=() flags=(-max_len=4096) memory=2048
case "$name" in
  ini_file)
    sources=(ui/front/ini_file.cpp ui/front/ini_file.platform.cpp files/regular_file.cpp) ;;
  picture_file)
    # Only our own code is instrumented; Qt's decoders run as Debian built
    # them, under the address sanitizer's allocator.
    qt=$(pkg-config --cflags --libs Qt6Gui 2>/dev/null) || { echo "SKIP: no Qt6Gui development files"; exit 77; }
    read -r -a extra <<<"-fPIC $qt"
    sources=(ui/shell/picture_file.cpp files/regular_file.cpp)
    # libpng prints every broken chunk on stderr; the fuzzer keeps its own
    # reports on a stream of its own.
    flags=(-max_len=65536 -timeout=20 -close_fd_mask=2)
    memory=3072 ;;  # Qt's decoders may take what the largest accepted picture takes
  wave_file)
    sources=(audio/wave_file.cpp) ;;
  *) echo "unknown fuzz target $name"; exit 2 ;;
esac

target=$work/${name}_fuzz
"$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "$root/tools/fuzz/${name}_fuzz.cpp" "${sources[@]/#/$root/}" "${extra[@]}" -o "$target"

corpus=$work/corpus
mkdir -p "$corpus"
# The target's scratch files stay inside the work folder.
rm -rf "$work/tmp" && mkdir -p "$work/tmp"
TMPDIR=$work/tmp QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb="$memory" "${flags[@]}" -artifact_prefix="$work/" -print_final_stats=1 \
  "$corpus" "$root/tools/fuzz/corpus/$name"
echo "fuzzing $name for ${seconds}s found no fault"

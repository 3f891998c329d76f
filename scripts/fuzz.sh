#!/usr/bin/env bash
# Long fuzzing runs with clang's libFuzzer, one target at a time or all at once in the background.
#
#   bash scripts/fuzz.sh build                 configure and build fuzz/ with clang (build-fuzz/)
#   bash scripts/fuzz.sh run TARGET [SECONDS]  fuzz one target (default 600 s)
#   bash scripts/fuzz.sh all [SECONDS]         every target at once, one process each; logs and
#                                              findings in build-fuzz/runs/TARGET/
# Targets: settings gbk fold_and_list file_names picture area_scale scene_document thumbnail_file.
# New inputs that reach new code go to build-fuzz/runs/TARGET/corpus (the checked-in seeds in
# fuzz/corpus/TARGET stay as they are); a crash is saved there as crash-*.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QORVEXA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
TARGETS=(settings gbk fold_and_list file_names picture area_scale scene_document thumbnail_file)

# clang and its runtime libraries (libFuzzer, the sanitizers); Qt as for the main build.
PACKAGES=(clang libclang-rt-14-dev cmake make qt6-base-dev libgl-dev zlib1g-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi

build() {
  cmake -S "$ROOT/fuzz" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQORVEXA_LIBFUZZER=ON >/dev/null
  cmake --build "$BUILD" -j"${QORVEXA_FUZZ_JOBS:-8}"
}

run() {
  local target="$1" seconds="${2:-600}" dir="$BUILD/runs/$1"
  mkdir -p "$dir/corpus"
  # Leaks are looked for by the sanitizer build of the tests; here every run must be fast.
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    "$BUILD/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 \
    -artifact_prefix="$dir/" -print_final_stats=1 "$dir/corpus" "$ROOT/fuzz/corpus/$target" \
    >"$dir/log.txt" 2>&1
}

case "${1:-}" in
  build) build ;;
  run) build; run "$2" "${3:-600}"; tail -n 20 "$BUILD/runs/$2/log.txt" ;;
  all)
    build
    for t in "${TARGETS[@]}"; do run "$t" "${2:-600}" & done
    wait
    for t in "${TARGETS[@]}"; do
      echo "== $t"; grep -E "stat::number_of_executed_units|stat::peak_rss_mb|ERROR|rule broken|crash-" \
        "$BUILD/runs/$t/log.txt" || true
    done ;;
  *) sed -n '2,11p' "$0"; exit 2 ;;
esac

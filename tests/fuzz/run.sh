#!/usr/bin/env bash
# Builds the fuzzers and runs them for a bounded time, shared out among them: each property's
# target an equal part, the codec's a twelfth. Usage: tests/fuzz/run.sh [SECONDS] (default 60).
# A second argument names one target to run for all of the time.
# New inputs go to a scratch folder; a failing input is saved under build-fuzz/ as crash-*,
# and belongs in tests/fuzz/regressions/TARGET/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
targets=(dialogue one_shot steps console_text terminal_keys visible_text typed_line finder)
codec_seconds=$((seconds / 12))
if [ $# -ge 2 ]; then
  targets=("$2")
  codec_seconds=0
fi
each=$(((seconds - codec_seconds) / ${#targets[@]}))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
seed=${QVX_FUZZ_SEED:-$RANDOM}
echo "fuzzing with seed $seed (set QVX_FUZZ_SEED to repeat)"

for target in "${targets[@]}"; do
  # A target whose fuzzing has found nothing yet has no regressions kept.
  mkdir -p "$scratch/$target" "tests/fuzz/regressions/$target"
  options=()
  if [ -f "tests/fuzz/$target.dict" ]; then
    options+=("-dict=tests/fuzz/$target.dict")
  fi
  echo "== $target, $each seconds"
  build-fuzz/tests/fuzz/qvx_${target}_fuzzer -seed="$seed" -max_total_time="$each" \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
    "${options[@]}" "$scratch/$target" "tests/fuzz/corpus/$target" \
    "tests/fuzz/regressions/$target"
done
if [ "$codec_seconds" -gt 0 ]; then
  mkdir -p "$scratch/codec"
  echo "== codec, $codec_seconds seconds"
  build-fuzz/tests/fuzz/qvx_codec_fuzzer -seed="$seed" -max_total_time="$codec_seconds" \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 \
    "$scratch/codec" tests/fuzz/corpus/codec
fi

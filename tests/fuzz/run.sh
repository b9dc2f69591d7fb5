#!/usr/bin/env bash
# Builds the fuzzers and runs them for a bounded time: the dialogue fuzzer for half of it, the
# one-shot commands' fuzzer for a third, the codec fuzzer for the rest.
# Usage: tests/fuzz/run.sh [SECONDS] (default 60).
# New inputs go to a scratch folder; a failing input is saved under build-fuzz/ as crash-*,
# and belongs in tests/fuzz/regressions/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
codec_seconds=$((seconds / 6))
one_shot_seconds=$((seconds / 3))
dialogue_seconds=$((seconds - codec_seconds - one_shot_seconds))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/dialogue" "$scratch/codec" "$scratch/one_shot"
seed=${QVX_FUZZ_SEED:-$RANDOM}
echo "fuzzing with seed $seed (set QVX_FUZZ_SEED to repeat)"

build-fuzz/tests/fuzz/qvx_dialogue_fuzzer -seed="$seed" -max_total_time="$dialogue_seconds" \
  -timeout=10 -rss_limit_mb=2048 -dict=tests/fuzz/dialogue.dict \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 \
  "$scratch/dialogue" tests/fuzz/corpus/dialogue tests/fuzz/regressions
build-fuzz/tests/fuzz/qvx_one_shot_fuzzer -seed="$seed" -max_total_time="$one_shot_seconds" \
  -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
  "$scratch/one_shot" tests/fuzz/corpus/one_shot tests/fuzz/regressions/one_shot
build-fuzz/tests/fuzz/qvx_codec_fuzzer -seed="$seed" -max_total_time="$codec_seconds" \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 \
  "$scratch/codec" tests/fuzz/corpus/codec

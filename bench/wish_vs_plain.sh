#!/usr/bin/env bash
# A batch of 1,000 default scenarios with --light=night against the same
# batch without a wish, from the same seed, each into an empty folder on the
# same disk, in turns, so that both sides see the same disk in one run.
# Prints both times of each round and their ratio.
#   bench/wish_vs_plain.sh [path/to/marigen] [rounds]
set -euo pipefail
marigen=$(realpath "${1:-build/marigen}")
rounds=${2:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/marigen-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

seconds() { date +%s.%N; }

# The seconds a batch takes into a fresh folder: "time_of NAME OPTION...".
time_of() {
  local folder=$work/$1
  shift
  rm -rf "$folder" && mkdir "$folder" && sync
  local start
  start=$(seconds)
  (cd "$work" && "$marigen" --count=1000 --seed=1000000 -o "$folder" "$@" >/dev/null)
  awk -v a="$start" -v b="$(seconds)" 'BEGIN { print b - a }'
  [ "$(ls "$folder" | wc -l)" -eq 1000 ] || { echo "$folder holds $(ls "$folder" | wc -l) files" >&2; exit 1; }
}

for ((round = 1; round <= rounds; round++)); do
  plain=$(time_of plain)
  night=$(time_of night --light=night)
  awk -v p="$plain" -v n="$night" 'BEGIN { printf "--count=1000: %.3f s; with --light=night: %.3f s; ratio %.2f\n", p, n, n / p }'
done

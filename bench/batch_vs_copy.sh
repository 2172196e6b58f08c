#!/usr/bin/env bash
# A batch of 1,000 default scenarios against copying the same 1,000 files
# into an empty folder and syncing, side by side on the same disk. Prints
# both times and their ratio; run it a few times, the disk's mood varies.
#   bench/batch_vs_copy.sh [path/to/marigen] [count]
set -euo pipefail
marigen=$(realpath "${1:-build/marigen}")
count=${2:-1000}
work=$(mktemp -d "${TMPDIR:-/tmp}/marigen-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/batch" "$work/copy"

seconds() { date +%s.%N; }

sync
start=$(seconds)
(cd "$work" && "$marigen" --count="$count" --seed=1000000 -o batch >/dev/null)
batch=$(awk -v a="$start" -v b="$(seconds)" 'BEGIN { print b - a }')

sync
start=$(seconds)
cp "$work"/batch/*.sdf "$work/copy/" && sync
copy=$(awk -v a="$start" -v b="$(seconds)" 'BEGIN { print b - a }')

[ "$(ls "$work/batch" | wc -l)" -eq "$count" ] || { echo "the batch wrote $(ls "$work/batch" | wc -l) files" >&2; exit 1; }
awk -v n="$count" -v b="$batch" -v c="$copy" 'BEGIN { printf "batch of %d: %.3f s; cp and sync: %.3f s; ratio %.2f\n", n, b, c, b / c }'

#!/usr/bin/env bash
# Budget: a 600-frame headless run from the splash into the game scene, drawing every frame at
# 1080x1920 with LP_NUM_THREADS=2, peaks at no more than 150 MB resident ("Maximum resident set
# size" of /usr/bin/time -v). Usage: bench/peak_memory.sh [path/to/salon] [WxH]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
salon=${1:-"$root/build/salon"}
size=${2:-1080x1920}
budget_kb=$((150 * 1024))
[ -x "$salon" ] || { echo "build the game first: scripts/build"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LP_NUM_THREADS=${LP_NUM_THREADS:-2} /usr/bin/time -v "$salon" --headless --frames 600 \
    --draw-every-frame --size "$size" --seed 1 --save-dir "$work/save" \
    >"$work/out.log" 2>"$work/time.log" || { cat "$work/out.log" "$work/time.log"; exit 1; }
peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.log")
elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.log")
echo "600 frames at $size: peak $((peak_kb / 1024)) MB resident (budget 150 MB), $elapsed"
[ "$peak_kb" -le "$budget_kb" ]

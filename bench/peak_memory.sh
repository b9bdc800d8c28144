#!/usr/bin/env bash
# Budget: 600 frames headless with a customer in the chair being cut (the sandbox with the saw
# along bench/saw_cut.rec), drawing every frame at 1080x1920 with LP_NUM_THREADS=2, peak at no
# more than 150 MB resident ("Maximum resident set size" of /usr/bin/time -v). The run from the
# splash into the game scene is measured too, as a reference.
# Usage: bench/peak_memory.sh [path/to/salon] [WxH]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
salon=${1:-"$root/build/salon"}
size=${2:-1080x1920}
budget_kb=$((150 * 1024))
[ -x "$salon" ] || { echo "build the game first: scripts/build"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs salon with the arguments given; prints the peak in kB.
peak() {
    LP_NUM_THREADS=${LP_NUM_THREADS:-2} /usr/bin/time -v "$salon" --headless --frames 600 \
        --draw-every-frame --seed 1 --save-dir "$work/save" "$@" \
        >"$work/out.log" 2>"$work/time.log" || { cat "$work/out.log" "$work/time.log" >&2; exit 1; }
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.log"
}

game_kb=$(peak --size "$size")
echo "600 frames from the splash at $size: peak $((game_kb / 1024)) MB resident (reference)"
# The recording is made at 1080x1920, the size it replays at.
customer_kb=$(peak --sandbox ordinary --tool CircularSaw --replay "$root/bench/saw_cut.rec")
echo "600 frames of a customer being cut at 1080x1920: peak $((customer_kb / 1024)) MB resident (budget 150 MB)"
[ "$customer_kb" -le "$budget_kb" ]

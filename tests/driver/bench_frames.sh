#!/usr/bin/env bash
# `bench S FILE` writes each timed frame to the file as a line of JSON, and its report keeps the
# frames' figures beside the processor times that tell a frame's work from a busy machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${MARKSFIELD_BUILD:-$here/../../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/still.play" <<PLAY
give level 5
ads none
login
scene StillLife
await Panel/Card
bench 0.2 $work/frames.jsonl
PLAY
"$build/marksfield-dev" --data-dir "$work/data" --script "$work/still.play" \
  --content "$here/../content" >"$work/report" 2>"$work/log" || {
  cat "$work/log" >&2
  exit 1
}

fail() {
  echo "$1" >&2
  exit 1
}
# A number field of a line of JSON.
field() { sed -nE "s/.*\"$1\":(-?[0-9.]+).*/\1/p" <<<"$2"; }
report=$(tail -1 "$work/report")
[ "$(field frames "$report")" = 12 ] || fail "the report counts $(field frames "$report") frames"
[ "$(wc -l <"$work/frames.jsonl")" = 12 ] || fail "the file holds $(wc -l <"$work/frames.jsonl") frames"
number=0
slowest=0
while read -r line; do
  [ "$(field frame "$line")" = $number ] || fail "frame $number is numbered $(field frame "$line")"
  # The drawing is the issuing and the waiting, and lies inside the frame; one thread's processor
  # time lies inside all threads'.
  awk -v ms="$(field ms "$line")" -v drawing="$(field drawing_ms "$line")" \
    -v issuing="$(field issuing_ms "$line")" -v waiting="$(field waiting_ms "$line")" \
    -v main="$(field main_cpu_ms "$line")" -v all="$(field all_cpu_ms "$line")" \
    -v triangles="$(field triangles "$line")" 'BEGIN {
      exit !(drawing > 0 && drawing <= ms && (drawing - issuing - waiting) ^ 2 < 1e-4 &&
             main > 0 && main <= all && triangles > 0)
    }' || fail "frame $number does not add up: $line"
  for key in preempted page_faults core draw_calls covers_begun covers_laying started_ms; do
    [ -n "$(field $key "$line")" ] || fail "frame $number has no $key: $line"
  done
  slowest=$(awk -v a="$slowest" -v b="$(field ms "$line")" 'BEGIN { print (b > a ? b : a) }')
  number=$((number + 1))
done <"$work/frames.jsonl"
# The slowest frames are the file's, slowest first.
first=$(grep -oE '"slowest_frames":\[\{[^}]*\}' <<<"$report")
[ "$(field ms "$first")" = "$slowest" ] || fail "the slowest frame took $slowest ms: $first"
for key in frame_ms_p50 frame_ms_p99 logic_ms_p50 main_cpu_ms_p50 main_cpu_ms_p99 all_cpu_ms_p50 \
  all_cpu_ms_p99 preempted_frames page_faults; do
  [ -n "$(field $key "$report")" ] || fail "the report has no $key: $report"
done

#!/usr/bin/env bash
# Builds the benchmarks (Release, in build/bench), runs every one of them with 5 repetitions and
# prints one table: figure | value | floor | ratio | target.
# Usage: scripts/bench.sh [PROGRAM...]   (e.g. `tick frontend web`; all of build/bench/bench/bench_*
# and bench/web/bench_web, the web build in headless Chromium, when none is named). BENCH_REPETITIONS overrides the 5. Each program's own output and JSON go
# to build/bench/results/, and the table to build/bench/results/table.md.
#
# How figures reach the table: every bench program is a Google Benchmark program and reports
# its figures as user counters; the script reads them from the JSON that --benchmark_out writes,
# taking the median of the repetitions (or the one run when a benchmark has no repetitions).
#   - counter X makes the row "PROGRAM BENCHMARK X"; a benchmark without counters gives its time;
#   - floor_X, when present, is X's floor, measured in the same run; the ratio is X / floor_X;
#   - target_X is the most X may be, target_ratio_X the most X / floor_X may be;
#   - a counter named ratio, *_ratio or *_of_budget is already a ratio and fills that column;
#   - targets of programs that declare none are in KNOWN_TARGETS below.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/bench"
repetitions="${BENCH_REPETITIONS:-5}"

"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DBEEFARM_BENCH=ON -DBEEFARM_TESTS=OFF
cmake --build "$build"

# The targets of programs that do not declare them as target_ counters: an awk regular
# expression matched against the whole figure name, then the target.
KNOWN_TARGETS='
^tick CalculatedProgressionPerTick ratio$	<= 2
^tick CalculatedProgressionPerTick allocs_in_batch$	<= 0
^scene UpgradesPageFrame/[0-9]+ frame_us_per_row$	<= 0.5
^scene BusyFarm p99_of_budget$	<= 0.5
^frontend RenderFrame p99_of_budget$	<= 0.5
'

results="$build/results"
rm -rf "$results"
mkdir -p "$results"

# bench_web is not built here: it builds the web version and measures it in headless Chromium.
web_bench="$root/bench/web/bench_web"
programs=()
if [ $# -gt 0 ]; then
  for name in "$@"; do
    if [ "${name#bench_}" = web ]; then programs+=("$web_bench"); else programs+=("$build/bench/bench_${name#bench_}"); fi
  done
else
  for exe in "$build"/bench/bench_*; do
    # The floor program is run by bench_frontend, not on its own.
    [ "$(basename "$exe")" = bench_floor_sdl ] && continue
    [ -f "$exe" ] && [ -x "$exe" ] && programs+=("$exe")
  done
  programs+=("$web_bench")
fi

failed=()
for exe in "${programs[@]}"; do
  name="$(basename "$exe")"
  args=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true
        --benchmark_out="$results/$name.json" --benchmark_out_format=json)
  runner=()
  # The front end opens real windows: a virtual X server when there is one to start.
  if [ "$name" = bench_frontend ] && command -v xvfb-run >/dev/null; then runner=(xvfb-run -a); fi
  echo "running $name (output in $results/$name.log)" >&2
  if [ ! -x "$exe" ] || ! "${runner[@]}" "$exe" "${args[@]}" >"$results/$name.log" 2>&1; then
    echo "  $name failed; the end of its output:" >&2
    tail -n 20 "$results/$name.log" >&2 || true
    failed+=("$name")
  fi
done

# One tab-separated line a figure: figure, value, floor, ratio, target, error.
extract() {
  jq -r --arg prog "$1" '
    def standard: ["family_index", "per_family_instance_index", "repetitions", "repetition_index",
                   "threads", "iterations", "real_time", "cpu_time"];
    def short: .run_name | gsub("/(iterations|repeats|min_time|min_warmup_time|threads):[^/]*"; "")
                         | gsub("/(manual_time|real_time)"; "") | sub("^BM_"; "");
    def is_ratio: . == "ratio" or endswith("_ratio") or endswith("_of_budget");
    .benchmarks as $all
    | [$all[] | select(.aggregate_name == "median") | .run_name] as $medians
    | $all[]
    | select(.aggregate_name == "median" or (.run_type == "iteration" and (.run_name as $n | $medians | index([$n]) | not)))
    | (short) as $bench
    | if (.error_occurred // false) then
        [$prog + " " + $bench, "", "", "", "", (.error_message // "failed")]
      else
        . as $run
        | ([to_entries[] | select((.value | type) == "number" and (.key as $k | standard | index([$k]) | not))]
           | from_entries) as $c
        | ([$c | keys_unsorted[] | select((startswith("floor_") or startswith("target_")) | not)]) as $figures
        # floor_X goes with X, or else with the one figure that ends in _X (floor_us with save_us).
        | def floor_of($k): $c["floor_" + $k] // (
              [$c | keys_unsorted[] | select(startswith("floor_")) | ltrimstr("floor_") as $s
               | select($c[$s] == null and ([$figures[] | select(endswith("_" + $s))] == [$k]))
               | $c["floor_" + $s]] | first);
          def target_of($k): if $c["target_ratio_" + $k] != null then "ratio <= \($c["target_ratio_" + $k])"
                             elif $c["target_" + $k] != null then "<= \($c["target_" + $k])" else "" end;
          ([$c | keys_unsorted[] | select(startswith("floor_")) | ltrimstr("floor_") as $s
            | select($c[$s] == null and ([$figures[] | select(endswith("_" + $s))] | length) != 1)
            | "floor_" + $s]) as $lone
        | if ($figures + $lone | length) == 0 then
            [$prog + " " + $bench + " time_" + .time_unit, (.real_time | tostring), "", "", "", ""]
          else
            ($figures + $lone)[] as $k
            | [$prog + " " + $bench + " " + $k] + (
                if ($k | is_ratio) then ["", "", ($c[$k] | tostring), target_of($k), ""]
                else floor_of($k) as $floor
                  | [($c[$k] | tostring), ($floor // "" | tostring),
                     (if $floor != null and $floor != 0 then ($c[$k] / $floor | tostring) else "" end), target_of($k), ""]
                end)
          end
      end
    | @tsv' "$2"
}

rows="$results/rows.tsv"
: >"$rows"
for exe in "${programs[@]}"; do
  name="$(basename "$exe")"
  json="$results/$name.json"
  if [ -s "$json" ] && jq -e . "$json" >/dev/null 2>&1; then
    extract "${name#bench_}" "$json" >>"$rows"
  else
    printf '%s\t\t\t\t\t%s\n' "${name#bench_}" "no figures (see $name.log)" >>"$rows"
  fi
done

# The table, with each target's verdict.
KNOWN_TARGETS="$KNOWN_TARGETS" awk -F'\t' '
  function num(x, a) {
    if (x == "") return ""
    x += 0
    a = x < 0 ? -x : x
    if (a == 0) return "0"
    if (a >= 100) return sprintf("%.0f", x)
    if (a >= 10) return sprintf("%.1f", x)
    if (a >= 1) return sprintf("%.2f", x)
    return sprintf("%.3g", x)
  }
  function verdict(target, value, ratio, limit, v) {
    if (target == "") return ""
    limit = target; sub(/.*<= */, "", limit)
    v = (target ~ /^ratio/ || value == "") ? ratio : value
    if (v == "") return target
    return target ((v + 0 <= limit + 0) ? " ok" : " OVER")
  }
  BEGIN {
    n = split(ENVIRON["KNOWN_TARGETS"], lines, "\n")
    for (i = 1; i <= n; i++) if (split(lines[i], kv, "\t") == 2) { kre[++kn] = kv[1]; kt[kn] = kv[2] }
    head[1] = "figure"; head[2] = "value"; head[3] = "floor"; head[4] = "ratio"; head[5] = "target"
    for (c = 1; c <= 5; c++) w[c] = length(head[c])
  }
  {
    target = $5
    if (target == "") for (i = 1; i <= kn; i++) if ($1 ~ kre[i]) { target = kt[i]; break }
    cell[NR, 1] = $1
    if ($6 != "") { cell[NR, 2] = "error: " $6; cell[NR, 3] = ""; cell[NR, 4] = ""; cell[NR, 5] = "" }
    else { cell[NR, 2] = num($2); cell[NR, 3] = num($3); cell[NR, 4] = num($4); cell[NR, 5] = verdict(target, $2, $4) }
    for (c = 1; c <= 5; c++) if (length(cell[NR, c]) > w[c]) w[c] = length(cell[NR, c])
  }
  function line(r, c, s) {
    s = "|"
    for (c = 1; c <= 5; c++) s = s " " sprintf(c == 1 || c == 5 ? "%-" w[c] "s" : "%" w[c] "s", r[c]) " |"
    print s
  }
  END {
    line(head)
    for (c = 1; c <= 5; c++) { sep[c] = ""; for (i = 0; i < w[c]; i++) sep[c] = sep[c] "-" }
    line(sep)
    for (r = 1; r <= NR; r++) { for (c = 1; c <= 5; c++) row[c] = cell[r, c]; line(row) }
  }' "$rows" | tee "$results/table.md"

if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi

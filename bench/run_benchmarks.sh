#!/bin/sh
# `make bench`: runs every benchmark program of the release build properly
# (repetitions, the median of them) and prints one markdown table of
# benchmark, median and goal, then appends the row that every executable
# bench/*.sh prints, each given the same build folder.
#
#   bench/run_benchmarks.sh BUILD_DIR
#
# Every case of the program has its row: one that reported an error or gave
# no result says so in its row, and the script then ends with status 1, as
# it does when a program or a script fails.
#
# VARN_BENCH_OPTIONS adds options to every run (--benchmark_min_time=0.01 for
# a quick look that every row is still printed).
set -eu

build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
filters=$build/bench/varn_bench_filters.txt
if [ ! -f "$filters" ]; then
  echo "run_benchmarks: no $filters (build the benchmarks in $build first)" >&2
  exit 1
fi
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# The cases take the iterations, repetitions and seeds they are measured
# with (bench/bench_fixture.h).
VARN_BENCH_MEASURE=1
export VARN_BENCH_MEASURE
status=0

# One program holds every benchmark; each file's benchmarks run as a process
# of their own, through the filter the build wrote for the file. The list of
# a file's cases is taken first, so that a case without a result still has
# its row.
while read -r name filter; do
  echo "running $name" >&2
  if ! "$build/bench/varn_bench" --benchmark_filter="$filter" --benchmark_list_tests=true \
    </dev/null >"$results/$name.list"; then
    echo "run_benchmarks: varn_bench could not list the cases of $name" >&2
    status=1
  fi
  if ! "$build/bench/varn_bench" --benchmark_filter="$filter" --benchmark_repetitions=5 \
    --benchmark_format=json --benchmark_out="$results/$name.json" --benchmark_out_format=json \
    ${VARN_BENCH_OPTIONS:-} </dev/null >/dev/null; then
    echo "run_benchmarks: varn_bench failed for $name" >&2
    status=1
  fi
done <"$filters"

python3 - "$results" "$filters" <<'EOF' || status=1
import json, sys

# The goal set for each benchmark, by benchmark (the name before the
# first '/' of its arguments, or the whole name); what is shown is the
# median of the repetitions' times, or of the named counter where the
# benchmark reports its own median (a counter's unit is in its name).
GOALS = {
    "BM_GetPCAttribute": ("time", "0.9 µs (0.1 µs a call)"),
    "BM_IsShopAttended": ("time", "1 µs"),
    "BM_ItemShopPrice": ("time", "1 µs"),
    "BM_InterpretWishNoMatch": ("time", "50 ms"),
    "BM_ListUsableSkillsAt": ("time", "20 µs"),
    "BM_EndOfAction": ("median_us", "5 µs"),
    "BM_HintsPerTurn": ("median_us", "30 µs"),
    "BM_CreateAndNameRandomItem": ("time", "5 µs"),
    "BM_SaveLevelItems": ("time", "1 ms"),
    "BM_LoadLevelItems": ("time", "1 ms"),
    "BM_BuildOrdinaryLevel": ("median_ms", "0.5 ms"),
    "BM_WorstOrdinaryLevelOf1000Seeds": ("worst_ms", "5 ms"),
    "BM_SlowestOrdinaryLevel": ("time", "5 ms"),
    "BM_BuildOwnLayoutLevel": ("median_ms", "1 ms"),
    # About 510 animated trees, each made, rolled for luck and given its
    # first move event: see docs/timings.md.
    "BM_BuildOwnLayoutLevel/4": ("median_ms", "2 ms"),
    "BM_WorstOwnLayoutLevelOf1000Seeds": ("worst_ms", "10 ms"),
    "BM_BuildGreatSpecialAreaLevel": ("median_ms", "1 ms"),
    "BM_BuildVezavoz": ("median_ms", "1 ms"),
    "BM_BuildEveryDesignedPlace": ("time", "20 ms"),
    "BM_ChangeToKeptLevel": ("time", "5 ms"),
    "BM_GetPCDV": ("time", "1 µs"),
    "BM_GetPCPV": ("time", "1 µs"),
    "BM_GetPCMeleeToHitWithTactic": ("time", "1 µs"),
    "BM_OneTurnOf200Hunters": ("median_us", "0.2 ms"),
    # Every carried piece rated as the carrier's kill experience with it
    # tried on: see docs/timings.md.
    "BM_OneTurnOf200HuntersWith50Carrying": ("median_us", "0.4 ms"),
    "BM_OneTurnOf200Searchers": ("median_us", "1 ms"),
    "BM_MonsterCastAtTargetEightSquaresAway": ("time", "10 µs"),
    "BM_PathSearch": ("time", "5 µs"),
    "BM_BuildBothPagers": ("time", "1 ms"),
    "BM_OneMoveCommandOnAnOrdinaryLevel": ("time", "0.1 ms"),
    "BM_SaveGame/0": ("time", "30 ms"),
    # 40 kept levels, a 9.9 MB file: see docs/timings.md.
    "BM_SaveGame/39": ("time", "60 ms"),
    "BM_AddHighscoreEntry": ("time", "100 ms"),
    "BM_LoadGame/0": ("time", "30 ms"),
    "BM_LoadGame/39": ("time", "60 ms"),
    "BM_WriteFiveMegabytesInBlocks": ("time", "10 ms"),
    "BM_WriteFiveMegabytesFieldByField": ("time", "10 ms"),
    "BM_OnePlayerTurnWith200Monsters": ("time", "0.1 ms"),
    "BM_EndOfActionOnAnOrdinaryLevel": ("time", "10 µs"),
    "BM_EndOfActionOnALevelWithEveryAtmosphere": ("time", "10 µs"),
    "BM_EndOfActionOnTheWildernessMap": ("time", "50 µs"),
    "BM_EndOfActionOfACorruptedPC": ("time", "10 µs"),
    "BM_EndOfActionOfAMindcrafterWithShieldAndRegeneration": ("time", "10 µs"),
    "BM_ViewOfRadius20AfterStep": ("time", "20 µs"),
    "BM_DrawRememberedMap": ("time", "200 µs"),
    "BM_FillDistanceMap/127/122": ("time", "1 ms"),
    "BM_FindPathStepCornerToCorner/127/122": ("time", "1 ms"),
    "BM_BuildUsefulActionsList": ("time", "2 ms"),
    "BM_ExploreWalkTurn": ("time", "150 µs"),
    "BM_BouncingBoltOfRange16": ("time", "20 µs"),
    "BM_FireBallOfRadius6Among50Monsters": ("time", "200 µs"),
    "BM_EarthquakeOverAWholeLevel": ("time", "2 ms"),
    "BM_LightningBreathOfRange12InACorridor": ("time", "50 µs"),
    "BM_CanCastSpellNearby": ("time", "5 µs"),
    "BM_SpellMenuEntries": ("time", "100 µs"),
    "BM_MonsterEquipItemsWithNothingBetter": ("median_us", "100 µs"),
    "BM_CanFireAtASeenMonster10SquaresAway": ("time", "10 µs"),
    "BM_CanFireAtAnEmptySquare": ("time", "1 µs"),
    "BM_CanPCFireMissilesWithToHit": ("time", "2 µs"),
    "BM_AgeItemsPerTurn": ("time", "20 µs"),
    "BM_AgeReturnedPile": ("time", "2 ms"),
    "BM_ShiftA4ColumnBandOfAFullLevel": ("time", "100 µs"),
}
# Counters that carry a median of their own; the others are not shown.
COUNTER_UNITS = {"median_us": "µs", "median_ms": "ms", "worst_ms": "ms"}
SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0, "µs": 1e-6}


def figure(value, unit):
    # In the largest unit that keeps the figure at 1 or more.
    seconds = value * SECONDS[unit]
    for name, size in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= size:
            return f"{seconds / size:.3g} {name}"
    return f"{seconds / 1e-9:.3g} ns"


def base_name(full_name):
    # "BM_X/8/repeats:5/manual_time" -> "BM_X/8"
    parts = [p for p in full_name.split("/")
             if ":" not in p and p not in ("manual_time", "real_time")]
    return "/".join(parts)


def shown_median(run):
    # None when the run lacks the counter its goal is set on.
    what = goal_of(base_name(run["run_name"]))[0]
    if what == "time":
        return figure(run["real_time"], run["time_unit"])
    if what not in run:
        return None
    return figure(run[what], COUNTER_UNITS[what])


def goal_of(name):
    return GOALS.get(name, GOALS.get(name.split("/")[0], ("time", "-")))


def read_runs(path):
    # A program that stopped half way leaves no or a cut file: its cases
    # then have no result.
    try:
        with open(path) as f:
            return json.load(f)["benchmarks"]
    except (OSError, ValueError, KeyError):
        return []


# Every case of every file, in the order the files and their cases come;
# the median of the repetitions, or why there is none.
rows = []
failures = []
with open(sys.argv[2]) as f:
    files = [line.split()[0] for line in f if line.strip()]
for file in files:
    try:
        with open(f"{sys.argv[1]}/{file}.list") as f:
            cases = [base_name(line.strip()) for line in f if line.strip()]
    except OSError:
        cases = []
    medians = {}
    errors = {}
    for run in read_runs(f"{sys.argv[1]}/{file}.json"):
        name = base_name(run["run_name"])
        if run.get("error_occurred"):
            errors.setdefault(name, run.get("error_message", ""))
        elif run.get("aggregate_name") == "median":
            shown = shown_median(run)
            if shown is not None:
                medians[name] = shown
    for name in dict.fromkeys(cases + list(medians) + list(errors)):
        if name in errors:
            shown = f"failed: {errors[name]}"
        elif name in medians:
            shown = medians[name]
        else:
            shown = "failed: no result"
        if name in errors or name not in medians:
            failures.append(name)
        rows.append((name, shown, goal_of(name)[1]))
    if not cases and not medians and not errors:
        failures.append(file)
        rows.append((file, "failed: no case listed or run", "-"))

print("| benchmark | median | goal |")
print("| --- | --- | --- |")
for name, shown, goal in rows:
    print(f"| {name} | {shown} | {goal} |")
if failures:
    print("run_benchmarks: failed: " + ", ".join(failures), file=sys.stderr)
    sys.exit(1)
EOF

# Measurements made by scripts (start-up in a pseudo-terminal, ...), one
# markdown row each, from the same build folder; a script that fails has its
# row all the same.
for script in "$here"/*.sh; do
  [ "$script" = "$here/run_benchmarks.sh" ] && continue
  [ -x "$script" ] || continue
  if ! "$script" "$build"; then
    echo "| $(basename "$script") | failed | - |"
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# The stress run of scripts/test.sh --stress: run in the build tree, after the build.
#   stress.sh <runs> [ctest arguments...]
# Loads every core with stress-ng for as long as it runs (the load ends with it, however it ends), runs the suite
# <runs> times at twice the cores' parallelism, and ends with a table of every test that failed at least once: its
# failure count and the first line of its first failure. Exits 1 when any test failed. Each run's output is kept in
# stress/run-<k>.log.
set -euo pipefail
runs=$1
shift
cores=$(nproc)
mkdir -p stress
rm -f stress/run-*.log

stress-ng --cpu "$cores" --quiet &
load=$!
suite=""
# The load and a run under way end with the script; a signal ends the script, not just the run under way.
trap '[ -z "$suite" ] || kill -- -"$suite" 2>/dev/null; kill "$load" 2>/dev/null; wait 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$SECONDS
for run in $(seq 1 "$runs"); do
    log=stress/run-$run.log
    began=$SECONDS
    # In the background and a process group of its own, so that a signal is handled at once and ends the whole run.
    setsid xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
        ctest --output-on-failure --parallel $((2 * cores)) --timeout 600 "$@" >"$log" 2>&1 &
    suite=$!
    wait "$suite" || true
    suite=""
    summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary (see $log)")
    echo "stress: run $run of $runs, $((SECONDS - began)) s: $summary"
done
echo "stress: $runs runs in $((SECONDS - started)) s with stress-ng --cpu $cores"

# A failed test's output follows its result line, up to the next test's line; its message is the first line that
# reads as a failure there (a gtest failure, an exception, a timeout), else its result.
awk '
    function flush() {
        if (name != "" && !(name in first))
            first[name] = message != "" ? message : result
        name = ""
    }
    /^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: / {
        flush()
        if ($0 ~ /\*\*\*(Failed|Timeout|Exception)|\*\*\*Not Run/ && $0 !~ /Skipped/) {
            line = $0
            sub(/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: /, "", line)
            name = line
            sub(/ +\.+.*$/, "", name)
            result = line
            sub(/^.*\*\*\*/, "", result)
            message = ""
            failures[name]++
        }
        next
    }
    /^ *Start +[0-9]+: / { flush(); next }
    name != "" && message == "" && /Failure|Expected|[Ee]rror|what\(\)|terminate|Timeout|Segmentation|Aborted/ {
        message = $0
        sub(/^ +/, "", message)
    }
    END {
        flush()
        count = 0
        for (test in failures) {
            printf "%d\t%s\t%s\n", failures[test], test, substr(first[test], 1, 200)
            count++
        }
        if (count == 0)
            print "-\t(no test failed)\t-"
    }
' stress/run-*.log | sort -t$'\t' -k1,1nr -k2,2 >stress/failures.tsv
printf 'failures\ttest\tfirst failure\n'
cat stress/failures.tsv
! grep -qv '^-' stress/failures.tsv

#!/usr/bin/env bash
# Sets up, builds everything with the tests and runs them under ctest in a virtual X server.
#   scripts/test.sh                      build/ (Release), as CI does
#   scripts/test.sh --sanitize=address   build-address/ with the address and undefined-behaviour sanitizers
#   scripts/test.sh --sanitize=thread    build-thread/ with the thread sanitizer
#   scripts/test.sh --stress[=N]         N runs (5) of the suite at twice the cores' parallelism while stress-ng loads
#                                        every core; ends with a table of the tests that failed at least once
# Further arguments go to ctest (e.g. -R Property, -L x11).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build="$root/build"
sanitize=""
stress=0
ctest_args=()
for argument in "$@"; do
    case "$argument" in
        --sanitize=address) sanitize="address,undefined"; build="$root/build-address" ;;
        --sanitize=thread) sanitize="thread"; build="$root/build-thread" ;;
        --sanitize=*) echo "test: unknown sanitizer in $argument (address or thread)" >&2; exit 2 ;;
        --stress) stress=5 ;;
        --stress=*)
            stress=${argument#--stress=}
            if ! [[ "$stress" =~ ^[1-9][0-9]*$ ]]; then
                echo "test: --stress takes a number of runs, not '$stress'" >&2
                exit 2
            fi
            ;;
        *) ctest_args+=("$argument") ;;
    esac
done

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREELFORGE_BUILD_TESTS=ON \
    -DREELFORGE_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$build"
# -noreset: a server that resets whenever its last client leaves turns away the next case's connection meanwhile.
if [ "$stress" -eq 0 ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
        ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "${ctest_args[@]}"
fi
exec "$root/scripts/stress.sh" "$stress" "${ctest_args[@]}"

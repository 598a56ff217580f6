#!/usr/bin/env bash
# Sets up, builds (Release) into build/ and starts Reelforge with the given media files.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --parallel "$(nproc)"
if [ ! -x "$root/build/bin/Reelforge" ]; then
    echo "run: the program is not built yet (build/bin/Reelforge)" >&2
    exit 1
fi
exec "$root/build/bin/Reelforge" "$@"

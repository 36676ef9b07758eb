#!/usr/bin/env bash
# Builds the game and runs it: in a window where there is a display, otherwise headless for a few
# seconds, saving a screenshot. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vandra
mkdir -p out
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/default/app/game/vandra --data-dir out/data "$@"
fi
build/default/app/game/vandra --headless --seconds 6 --fixed-step 0.0166667 --data-dir out/data \
  --screenshot out/screenshot.png --log out/vandra.log "$@"
echo "No display: ran headless; screenshot in out/screenshot.png, log in out/vandra.log"

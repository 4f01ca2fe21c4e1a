#!/bin/bash
# Installs the pinned playwright-core beside the browser checks when it is missing.
# Only the driver library comes from the registry; the browser is Debian's chromium.
set -eu
cd "$(dirname "$0")"
if [ ! -f node_modules/playwright-core/package.json ]; then
  npm install --no-audit --no-fund
fi

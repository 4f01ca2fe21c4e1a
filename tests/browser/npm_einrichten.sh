#!/bin/bash
# Installs the pinned playwright-core, axe-core and html-validate for the browser checks
# into the build folder:
#   npm_einrichten.sh <ordner>
# <ordner> holds copies of package.json, package-lock.json and the check scripts (the
# build puts them there). Only the libraries come from the registry; the browser is
# Debian's chromium. `npm ci` installs exactly the locked version and runs again only
# when the lock file changed.
set -eu
ordner=$1
mindestens=18

if ! command -v node >/dev/null 2>&1; then
  echo "Node.js (node) ist nicht installiert. Die Browsertests brauchen Node.js $mindestens" \
       "oder neuer (Debian 12: apt-get install nodejs npm)." >&2
  exit 1
fi
version=$(node -p 'process.versions.node')
if ((${version%%.*} < mindestens)); then
  echo "Node.js $version ist zu alt. Die Browsertests brauchen Node.js $mindestens oder" \
       "neuer (Debian 12: apt-get install nodejs npm)." >&2
  exit 1
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "npm ist nicht installiert (Debian 12: apt-get install npm)." >&2
  exit 1
fi

cd "$ordner"
if ! cmp -s package-lock.json node_modules/.vespera-lock 2>/dev/null; then
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.vespera-lock
fi

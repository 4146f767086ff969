#!/bin/sh
# Second README command: installs what is missing, builds and runs every
# test, in the normal build and again in the sanitizer build.
# Arguments go to make, e.g. ./test.sh JOBS=2.
set -e
cd "$(dirname "$0")"
sh scripts/install-deps.sh
exec make test "$@"

#!/bin/sh
# First README command: installs what is missing (also make, cmake and the
# compiler, which a bare Debian lacks), builds and starts Talwedler.
# Arguments go to make, e.g. ./run.sh JOBS=2.
set -e
cd "$(dirname "$0")"
sh scripts/install-deps.sh
exec make run "$@"

#!/usr/bin/env bash
# The floor check must fail, naming the file and the include, when a copy of
# the core has an upward include or a folder without a floor.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cp -r "$root/core" "$work/core"
echo '#include "core/models/io_projection.h"' >>"$work/core/values/matrix.h"
if output=$(bash "$root/scripts/check-floors" "$work/core"); then
  echo "an upward include passed the check"; exit 1
fi
expected='core/values/matrix.h: includes "core/models/io_projection.h", above the floor values'
[ "$output" = "$expected" ] || { echo "unexpected report: $output"; exit 1; }

cp -r "$root/core" "$work/unplaced"
mkdir "$work/unplaced/helpers"
echo '#pragma once' >"$work/unplaced/helpers/loose.h"
if output=$(bash "$root/scripts/check-floors" "$work/unplaced"); then
  echo "a folder without a floor passed the check"; exit 1
fi
[[ "$output" == "core/helpers/loose.h: the folder helpers has no floor"* ]] ||
  { echo "unexpected report: $output"; exit 1; }

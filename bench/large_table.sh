#!/bin/bash
# A large case without downloading anything: builds seeded synthetic
# multi-regional tables (50 regions x 70 sectors = 3,500 accounts and
# 100 x 100 = 10,000 by default) as text and CSV files, and runs the IO
# projection and the SAM multipliers on the text files through corvane-cli
# with the account limit raised, printing each run's time and peak memory.
#
#   bash bench/large_table.sh [BUILD] [REGIONSxSECTORS ...]
#   bash bench/large_table.sh build 50x70
#
# The table: sectors 1..n, value added rows n+1 (wages) and n+2 (surplus),
# final demand columns n+1 (households), n+2 (exports) and n+3 (investment,
# the demand projected). As a SAM, account n+2 is exogenous and investment
# the injection. The files stay in a temporary folder that is removed.
set -euo pipefail

build=$(realpath "${1:-build}")
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(50x70 100x100)
cli="$build/app/corvane-cli"
maker="$build/bench/make_synthetic_table"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME COMMAND OPTIONS...: one batch run, timed, its output discarded.
run() {
  local name=$1
  shift
  /usr/bin/time -f "$name: %e s, peak memory %M KB" "$cli" --max-accounts "$limit" "$@" \
    --replace >/dev/null
}

for size in "${sizes[@]}"; do
  regions=${size%x*}
  sectors=${size#*x}
  n=$((regions * sectors))
  stem="$work/mrio$n"
  read -r rows columns < <("$maker" "$regions" "$sectors" 1 "$stem")
  limit=$columns
  echo "== $regions regions x $sectors sectors: $rows x $columns, text $(du -h "$stem.txt" | cut -f1)," \
    "CSV $(du -h "$stem.csv" | cut -f1)"
  table=(--input "$stem.txt" --rows "$rows" --columns "$columns")
  io=("${table[@]}" --sectors "1:$n" --final-demands "$((n + 1)):$columns"
    --value-added "$((n + 1)):$rows" --exogenous "$columns")
  sam=("${table[@]}" --last-account "$rows" --exogenous-accounts "$rows"
    --exogenous-expenditures "$columns")
  run "io-activities n=$n" io-activities "${io[@]}" --all --text --output "$work/io$n"
  run "io-activities --multipliers-only n=$n" io-activities "${io[@]}" --multipliers-only \
    --text --output "$work/leontief$n"
  run "sam n=$n" sam "${sam[@]}" --text --output "$work/sam$n"
  run "sam --multipliers-only n=$n" sam "${sam[@]}" --multipliers-only --single-subsystem-ok \
    --text --output "$work/multipliers$n"
done

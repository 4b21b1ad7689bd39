#!/usr/bin/env bash
# Print throughput and peak memory of marvik-cli on the sample products
# (two texts, a Code 128 and a QR Code bound to fields on every label), to PDF
# for two job sizes (memory must not grow with the pages) and to 300 dpi PNG
# pages, the check of the same job at 300 dpi, then the Google Benchmark runs.
# First the sheet job: 3 x 7 labels on A4, a bold name, a Code 128 and a QR
# Code bound to fields, 1 000 and 10 000 records to PDF, start-up included,
# each run REPEAT times (default 5) with the best and the median, wall clock
# and CPU time apart since a shared machine stretches the wall clock, and the
# PDF's bytes per label; with one thread and with two (--threads), whose
# PDFs must be the same but for their creation date.
# From a Release build:
#   bench/print_bench.sh            (BUILD=dir to use another build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVIK_TESTS=OFF -DMARVIK_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target marvik-cli bench_print >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure WHAT LABELS COMMAND...: wall time and peak memory from /usr/bin/time.
measure() {
  local what=$1 labels=$2
  shift 2
  /usr/bin/time -v "$@" >/dev/null 2>"$work/time.txt"
  local wall rss
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  awk -v what="$what" -v labels="$labels" -v wall="$wall" -v rss="$rss" 'BEGIN {
    n = split(wall, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i];
    printf "%-22s %6d labels %7.2f s %7.0f labels/s  peak %6.1f MB\n", what, labels, s, labels / s, rss / 1024 }'
}

# sheet RECORDS THREADS: REPEAT runs of the sheet job; labels/s best and median.
sheet() {
  local records=$1 threads=$2 runs=${REPEAT:-5}
  [[ -d "$work/sheet$records" ]] ||
    "$build/bench/bench_print" --write-sheet-job "$work/sheet$records" "$records" 2>/dev/null
  : >"$work/runs.txt"
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$build/bin/marvik-cli" print \
      "$work/sheet$records/Labels/sheet.eti" --data-root "$work/sheet$records" -o "$work/sheet$threads.pdf" \
      --threads "$threads" 2>/dev/null
    cat "$work/time.txt" >>"$work/runs.txt"
  done
  local bytes
  bytes=$(stat -c %s "$work/sheet$threads.pdf")
  # Wall clock and CPU time sorted apart: the best and the median of each.
  local wall cpu
  wall=$(awk '{ print $1 }' "$work/runs.txt" | sort -n | tr '\n' ' ')
  cpu=$(awk '{ print $2 + $3 }' "$work/runs.txt" | sort -n | tr '\n' ' ')
  awk -v labels="$records" -v threads="$threads" -v bytes="$bytes" -v wall="$wall" -v cpu="$cpu" -v rss="$(sort -n "$work/runs.txt" -k4 |
    tail -1 | awk '{ print $4 }')" 'BEGIN {
      n = split(wall, w, " "); split(cpu, c, " "); m = int((n + 1) / 2)
      printf "sheet job to PDF %6d labels %d thread(s)  wall: best %5.0f median %5.0f labels/s", labels, threads,
        labels / w[1], labels / w[m]
      printf "  cpu: best %5.0f median %5.0f labels/s  peak %5.1f MB  %4.0f bytes/label\n", labels / c[1],
        labels / c[m], rss / 1024, bytes / labels }'
}
# same RECORDS: the PDFs of one and two threads compared without their dates.
same() {
  if cmp -s <(sed 's|/CreationDate ([^)]*)||' "$work/sheet1.pdf") <(sed 's|/CreationDate ([^)]*)||' "$work/sheet2.pdf")
  then echo "sheet job $1 labels: 1 and 2 threads give the same PDF"
  else echo "sheet job $1 labels: 1 and 2 threads give DIFFERENT PDFs"; fi
}
uptime
for records in 1000 10000; do
  sheet "$records" 1
  sheet "$records" 2
  same "$records"
done
uptime

for records in 2500 10000; do
  "$build/bench/bench_print" --write-job "$work/job$records" "$records"
  measure "PDF" "$records" "$build/bin/marvik-cli" print "$work/job$records/Labels/bench.eti" \
    --data-root "$work/job$records" -o "$work/labels.pdf"
done
measure "PNG pages, 300 dpi" 10000 "$build/bin/marvik-cli" print "$work/job10000/Labels/bench.eti" \
  --data-root "$work/job10000" --png-dir "$work/pages" --dpi 300
measure "check, 300 dpi" 10000 "$build/bin/marvik-cli" check "$work/job10000/Labels/bench.eti" \
  --data-root "$work/job10000" --dpi 300
"$build/bench/bench_print"

#!/usr/bin/env bash
# The plug-in's own costs against the bare Win32 reference window (bench/reference), measured by
# the host stand-in under Wine in the same run, on one lane:
#   activate_first_ms     from the first pi_activate until the measure window is shown;
#   calculate_ms          from a click on "Calculate" until the result label holds the result;
#   calculate_median_ms   the median of 21 such clicks in the same process;
#   calculate_handler_ms  a click from the button's notification on, without the system's own
#                         press and release of the button.
# Usage: plugin_costs.sh <i686|x86_64> <measure-host.exe> <measure.dll> <measure_reference.dll>
#                        <output.json> [pairs]
#
# A first activation happens once per process, so the host is started once per figure set: one
# warm-up run of each library (not counted), then `pairs` (default 9) pairs of runs, the plug-in
# and the reference one after the other, in alternating order, so that whatever else the
# machine does falls on both alike. The JSON holds every run's figures, each library's median,
# lowest and highest, and the ratios plug-in / reference: each pair's own (its two runs follow
# each other, so a change in the machine's load falls on both), their median, which is "the"
# ratio, their quartiles and extremes as its spread, and the ratio of the two medians.
#
# x86_64 runs under 64-bit Wine; i686 under 32-bit Wine (qemu-i386) inside the 32-bit lane's
# namespace, which this script makes when it is not in one. When the host stand-in has no timing
# mode, or a run fails or prints no figure, the figures are null and "status" says why: nothing is
# ever estimated. Needs the Wine prefix and a display: sources scripts/common.sh and starts its
# own.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

arch=$1
host_exe=$2
plugin_dll=$3
reference_dll=$4
output=$5
pairs=${6:-9}

write_status() {  # <status>
  python3 -c 'import json, sys; json.dump({"status": sys.argv[2], "arch": sys.argv[3]},
    open(sys.argv[1], "w"), indent=2)' "$output" "$1" "$arch"
}

if [[ ! -f $host_exe || ! -f $plugin_dll || ! -f $reference_dll ]]; then
  write_status "not available: the $arch host stand-in, DLL or reference was not built"
  exit 0
fi

case $arch in
  i686)
    if [[ ${MEASURE_I386_NAMESPACE:-} != 1 ]]; then
      ensure_i686_lane
      use_wow64_prefix
      in_i386_namespace bash "$0" "$@"
      exit
    fi
    use_wow64_prefix
    wine=$MEASURE_WINE32
    ;;
  x86_64)
    ensure_wine_prefix
    start_display_and_wine
    wine=$MEASURE_WINE
    ;;
  *)
    echo "unknown lane $arch" >&2
    exit 2
    ;;
esac

# Wine's helper processes outlive the program and keep its output open, so the output goes to a
# file rather than a pipe; a run that does not end within two minutes counts as failed.
runs=$(mktemp -d)
if [[ $arch == x86_64 ]]; then
  trap 'rm -rf "$runs"; stop_display_and_wine' EXIT
else
  trap 'rm -rf "$runs"' EXIT
fi
printed_file=$runs/printed.txt
run_host() {
  timeout 120 "$wine" "$host_exe" "$@" >"$printed_file" 2>&1 </dev/null
}

run_host --help || true
if ! grep -q -- '--timing' "$printed_file"; then
  write_status "not available: the host stand-in has no timing mode (--timing) yet"
  exit 0
fi

# One timed run of a library: its figures, one "name=value" a line, into runs/<kind>.<n>.
timed_run() {  # <kind> <dll> <n>
  if ! run_host --plugin "$2" --timing --point 100,100 --point 400,500; then
    write_status "not available: a timed run of the $1 failed: $(tr '\r\n' '  ' <"$printed_file")"
    return 1
  fi
  tr -d '\r' <"$printed_file" | grep -E '^[a-z_]+_ms=' >"$runs/$1.$3" || true
  if ! grep -q '^activate_first_ms=' "$runs/$1.$3" || ! grep -q '^calculate_ms=' "$runs/$1.$3"; then
    write_status "not available: the timing mode printed no activate_first_ms/calculate_ms line"
    return 1
  fi
}

timed_run plugin "$plugin_dll" warm-up || exit 0
timed_run reference "$reference_dll" warm-up || exit 0
for ((pair = 1; pair <= pairs; ++pair)); do
  if ((pair % 2)); then
    timed_run plugin "$plugin_dll" "$pair" || exit 0
    timed_run reference "$reference_dll" "$pair" || exit 0
  else
    timed_run reference "$reference_dll" "$pair" || exit 0
    timed_run plugin "$plugin_dll" "$pair" || exit 0
  fi
done

python3 - "$output" "$arch" "$pairs" "$runs" <<'PY'
import json, statistics, sys
out, arch, pairs, folder = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
FIGURES = ["activate_first_ms", "calculate_ms", "calculate_median_ms", "calculate_handler_ms"]

def figures(kind, n):
    values = {}
    with open(f"{folder}/{kind}.{n}") as f:
        for line in f:
            name, _, value = line.strip().partition("=")
            values[name] = float(value)
    return values

def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]

runs = {kind: [figures(kind, n) for n in range(1, pairs + 1)] for kind in ("plugin", "reference")}
result = {"status": f"measured: {pairs} alternated pairs of runs under Wine ({arch} build)",
          "arch": arch, "pairs": pairs, "runs": runs, "plugin": {}, "reference": {}, "ratios": {}}
for name in FIGURES:
    series = {kind: [r[name] for r in runs[kind] if name in r] for kind in runs}
    if any(len(s) != pairs for s in series.values()):
        continue
    for kind, values in series.items():
        result[kind][name] = {"median": statistics.median(values), "min": min(values),
                              "max": max(values)}
    pair_ratios = [p / r for p, r in zip(series["plugin"], series["reference"]) if r > 0]
    reference = result["reference"][name]["median"]
    if reference > 0 and pair_ratios:
        low, high = quartiles(pair_ratios)
        result["ratios"][name] = {
            "ratio": statistics.median(pair_ratios),
            "pairs_lower_quartile": low, "pairs_upper_quartile": high,
            "pairs_min": min(pair_ratios), "pairs_max": max(pair_ratios),
            "ratio_of_medians": result["plugin"][name]["median"] / reference,
            "pair_ratios": pair_ratios}
    # The plug-in's medians also at the top, as before.
    result[name] = result["plugin"][name]["median"]
json.dump(result, open(out, "w"), indent=2)
PY

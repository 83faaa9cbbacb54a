#!/usr/bin/env bash
# The plug-in under the floating-point environments hosts run with: x87 precision 24, 53 and 64
# bits, each of the four rounding modes, and exceptions all masked, partly unmasked (invalid
# operation, zero division and overflow, the default of some compilers' runtimes) and all
# unmasked; SSE (MXCSR) likewise. One host process serves every environment in turn: for each it
# sets the environment, loads the real measure.dll, and calculates the worked values and extreme
# inputs (typed, and at the ends of the 32-bit range), then finalises and unloads.
#
# Every environment must:
#  - keep the host alive, its calculations and error boxes as they should be;
#  - leave the host's environment as it was after every call into the plug-in (the host reports
#    any change);
#  - show, while the plug-in computes, the host's precision and rounding with every exception
#    masked;
#  - not change the environment a new thread of the host begins with;
#  - under 53- and 64-bit precision with rounding to nearest, show the worked values exactly.
# Under the other environments the results are written to a table (TABLE, markdown) and must be
# finite, non-negative lengths.
#
# Usage: host_environments.sh <wine-run> <measure-host.exe> <measure.dll> [TABLE]
set -euo pipefail

table=${4:-}
source "$(dirname "$0")/../host_session.sh"
host_session "$@"

max=2147483647
min=-2147483648
ones=1$(printf '0%.0s' $(seq 308))                 # 1e308 typed out in digits
tiny=0.$(printf '0%.0s' $(seq 299))1               # 1e-300 typed out in digits

# name | script lines (";" between them) | the result a 53- or 64-bit host sees
scenes=(
  "default scene|points 100,300 200,300;type distance 15.5;type fov 45.5|L = 1.2999"
  "3-4-5 pixels|points 0,0 3,4|L = 0.064997"
  "one pixel twice|points 7,7 7,7|L = 0"
  "largest inputs|width 100;points 0,0 1000,0;type distance 10000;type fov 120|L = 3.4641E005"
  "smallest inputs|width 1000;points 0,0 1,0;type distance 0.001;type fov 5|L = 8.7322E-008"
  "distance 1e308, fov 179.999|points 0,0 100,0;type distance $ones;type fov 179.999|L = 3464.1"
  "fov 1e-300|type fov $tiny|L = 87.322"
  "widest image|width $max;points 0,0 $max,0;type distance 15.5;type fov 45.5|L = 12.999"
  "corners, width 1|width 1;points $min,$min $max,$max|L = 7.8958E010"
  "corners, largest inputs|type distance 10000;type fov 120|L = 2.1041E014"
)

# x87 control word and MXCSR per environment: precision, rounding, exception masks.
precisions=("24:0x0000" "53:0x0200" "64:0x0300")
roundings=("nearest:0" "down:1" "up:2" "zero:3")
masks=("masked:0x3F:0x1F80" "IM ZM OM unmasked:0x32:0x1900" "unmasked:0x00:0x0000")

environments=()
{
  for p in "${precisions[@]}"; do
    for r in "${roundings[@]}"; do
      for m in "${masks[@]}"; do
        IFS=: read -r pname pbits <<<"$p"
        IFS=: read -r rname rbits <<<"$r"
        IFS=: read -r mname mx87 msse <<<"$m"
        cw=$(printf '0x%04X' $((pbits | (rbits << 10) | mx87 | 0x40)))
        mxcsr=$(printf '0x%04X' $((msse | (rbits << 13))))
        environments+=("$cw $mxcsr|$pname bits, $rname, $mname")
        echo "fpu $cw $mxcsr"
        echo "thread-fpu"
        echo "load"
        echo "thread-fpu"
        echo "initialize"
        echo "activate"
        for scene in "${scenes[@]}"; do
          IFS='|' read -r _ lines _ <<<"$scene"
          tr ';' '\n' <<<"$lines"
          echo "click"
        done
        # The field of view found by the dialogs: from a known length (its host calls show the
        # environment), then Calculate gives the length back; from the lens.
        echo "width 1000"
        echo "points 10,20 13,24"
        echo "type distance 100"
        echo "dialog length dialog-ok"
        echo "click"
        echo "dialog lens dialog-ok"
        echo "show"
        echo "width 0"
        echo "click"
        echo "width 1000"
        echo "finalize"
        echo "pump"
        echo "unload"
        echo "echo end of environment"
      done
    done
  done
} >"$folder/script.txt"

run_host --plugin measure.dll --script script.txt
((status == 0)) || { fail "the host exited with $status"; cat "$folder/err.txt"; }

changed=$(grep -c '^fpu: changed by' "$folder/out.txt" || true)
if ((changed)); then
  fail "the host's environment was changed $changed times:"
  grep '^fpu: changed by' "$folder/out.txt" | head -5
fi

# One block of output per environment.
awk -v dir="$folder" '/^> fpu / { n++ } { print > (dir "/env" n ".txt") }' "$folder/out.txt"

if [[ -n $table ]]; then
  {
    printf '| environment | x87, MXCSR |'
    for scene in "${scenes[@]}"; do printf ' %s |' "${scene%%|*}"; done
    printf '\n|---|---|'
    for _ in "${scenes[@]}"; do printf -- '---|'; done
    printf '\n'
  } >"$table"
fi

n=0
for environment in "${environments[@]}"; do
  n=$((n + 1))
  registers=${environment%%|*}
  name=${environment#*|}
  out="$folder/env$n.txt"
  if [[ ! -s $out ]] || ! grep -qx "end of environment" "$out"; then
    fail "$name ($registers): the run did not get through this environment"
    continue
  fi
  read -r cw mxcsr <<<"$registers"
  # What the plug-in computes under: the host's control words with every exception masked.
  want="control word $(printf '0x%04X' $((cw | 0x3F)))"
  while read -r seen; do
    [[ $seen == "$want"* ]] || fail "$name: the plug-in computed under $seen, not $want"
    if [[ $seen == *mxcsr* ]]; then
      [[ $seen == *"mxcsr $(printf '0x%04X' $(((mxcsr | 0x1F80) & ~0x3F)))" ]] ||
        fail "$name: the plug-in computed under $seen"
    fi
  done < <(sed -n 's/^host: fpu while the plug-in computes: //p' "$out")
  threads=$(sed -n 's/^new thread: //p' "$out" | sort -u | wc -l)
  ((threads == 1)) || fail "$name: a new thread of the host begins differently once the plug-in is loaded"
  [[ $(grep -c '^message box "Error": "The image has no width"$' "$out") -eq 1 ]] ||
    fail "$name: no single error box for the zero width"

  mapfile -t results < <(sed -n 's/^result: "\(.*\)"$/\1/p' "$out")
  # After the scenes: the length calibrated by the first dialog; the second dialog's field of
  # view as the window shows it.
  calibrated=${results[${#scenes[@]}]:-none}
  lens=$(sed -n 's/^  "Field of view (.*)" field: "\(.*\)"$/\1/p' "$out" | tail -1)
  [[ $(grep -cx "dialog ended after 1 of 1 steps" "$out") -eq 2 ]] ||
    fail "$name: a dialog did not end by its OK"
  exact=false
  [[ $name == "53 bits, nearest"* || $name == "64 bits, nearest"* ]] && exact=true
  row="| $name | $registers |"
  i=0
  for scene in "${scenes[@]}"; do
    IFS='|' read -r sname _ expected <<<"$scene"
    got=${results[$i]:-none}
    i=$((i + 1))
    row+=" ${got#L = } |"
    if $exact; then
      [[ $got == "$expected" ]] || fail "$name, $sname: \"$got\", expected \"$expected\""
    elif ! [[ $got =~ ^L\ =\ [0-9][0-9.]*(E-?[0-9]+)?$ ]]; then
      fail "$name, $sname: \"$got\" is not a length"
    fi
  done
  if $exact; then
    [[ $calibrated == "L = 1" ]] || fail "$name: the calibrated length came back as \"$calibrated\""
    [[ $lens == 39.5977527090499 ]] || fail "$name: the lens gave \"$lens\""
  else
    [[ $calibrated =~ ^L\ =\ (1|0\.9999[0-9]|1\.000[0-9])$ ]] ||
      fail "$name: the calibrated length came back as \"$calibrated\""
    [[ $lens =~ ^39\.59[0-9]*$ ]] || fail "$name: the lens gave \"$lens\""
  fi
  [[ -z $table ]] || echo "$row" >>"$table"
done

echo "$n environments, $(grep -c '^result: ' "$folder/out.txt") calculations"
finish

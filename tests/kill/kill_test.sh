#!/usr/bin/env bash
# Kill test: the program (driven by zqm_drive) is killed with SIGKILL at
# random moments of a download of 10,000 measurements from the meter
# simulator (tools/metersim on a pseudo-terminal), 20 times; after each kill
# `gfix -v -full` must report no error (its warnings are printed), and no
# measurement may be stored twice. A last complete download must then leave
# every measurement stored exactly once. Then the same for "Delete marked
# records", "Delete object" and a rename: after a kill each is whole or absent.
#
#   kill_test.sh <zqm_drive> <metersim> <folder with ZQMBASE.fb> [kills]
#
# ZQM_KILL_SIZE sets the number of measurements (default 10000).
set -uo pipefail
DRIVE=$1
SIM=$2
BIN=$3
KILLS=${4:-20}
SIZE=${ZQM_KILL_SIZE:-10000}
SEED=7

work=$(mktemp -d)
sim_pid=""
drive_pid=""
cleanup() {
    [ -n "$drive_pid" ] && kill -KILL "$drive_pid" 2>/dev/null
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen
export ZQM_DRIVER=serial
export XDG_CONFIG_HOME=$work/config
export FIREBIRD_LOCK=$work/lock
mkdir -p "$work/config" "$work/lock"
ISQL=$(command -v isql-fb || command -v isql)
GFIX=$(command -v gfix)
fail=0
problem() {
    echo "FAIL: $*"
    fail=1
}

# A fresh program folder: database and species file as delivered.
fresh() {
    rm -rf "$1"
    mkdir -p "$1"
    cp "$BIN/ZQMBASE.fb" "$BIN/GatunkiZQM.txt" "$1/"
}

# One value of a query on the database of folder $1.
value() {
    printf 'set list on;\n%s;\n' "$2" |
        "$ISQL" -q -user SYSDBA -password plovhrund "$1/ZQMBASE.fb" 2>&1 |
        awk 'NF >= 2 { v = $NF } END { print (v == "" ? "?" : v) }'
}

# Measurements stored more than once (same line, time and number).
doubles() {
    value "$1" "select count(*) from (select IDOB, DATACZAS, DANE3 from WYNIKI
                group by IDOB, DATACZAS, DANE3 having count(*) > 1)"
}

# gfix on the database of folder $1: prints its report, sets gfix_errors.
check_gfix() {
    local out rc
    out=$("$GFIX" -v -full -user SYSDBA -password plovhrund "$1/ZQMBASE.fb" 2>&1)
    rc=$?
    # "Number of ... errors : N" lines count; the summary heading and the
    # warnings (orphan pages after a crash are normal) do not.
    gfix_errors=$(printf '%s\n' "$out" |
        awk -F: 'tolower($1) ~ /errors[ \t]*$/ { n += $2 } END { print n + 0 }')
    [ "$rc" -ne 0 ] && [ "$gfix_errors" -eq 0 ] && gfix_errors="exit $rc"
    if [ -n "$out" ]; then
        printf '%s\n' "$out" | sed 's/^/    gfix: /'
    fi
}

start_sim() {
    "$SIM" --size "$SIZE" --seed "$SEED" >"$work/sim.out" 2>"$work/sim.err" &
    sim_pid=$!
    for _ in $(seq 100); do
        grep -q '^ZQM_SERIAL_PORTS=' "$work/sim.out" 2>/dev/null && break
        sleep 0.05
    done
    export ZQM_SERIAL_PORTS
    ZQM_SERIAL_PORTS=$(sed -n 's/^ZQM_SERIAL_PORTS=//p' "$work/sim.out")
}
stop_sim() {
    kill "$sim_pid" 2>/dev/null
    wait "$sim_pid" 2>/dev/null
    sim_pid=""
}

# Starts zqm_drive on folder $1 with the action in the rest; returns as soon
# as it printed "begin" (read from a pipe, so no time is lost polling).
start_drive() {
    local folder=$1 line
    shift
    rm -f "$work/drive.pipe"
    mkfifo "$work/drive.pipe"
    "$DRIVE" "$folder" "$@" >"$work/drive.pipe" 2>"$work/drive.err" &
    drive_pid=$!
    exec 3<"$work/drive.pipe"
    : >"$work/drive.out"
    while IFS= read -r -t 60 line <&3; do
        echo "$line" >>"$work/drive.out"
        [ "$line" = begin ] && return 0
    done
    return 1
}
# The rest of what zqm_drive printed, up to its end.
collect_drive() {
    cat <&3 >>"$work/drive.out"
    exec 3<&-
}
# Waits for zqm_drive; its exit code in drive_rc.
wait_drive() {
    collect_drive
    wait "$drive_pid"
    drive_rc=$?
    drive_pid=""
}
# SIGKILL $1 seconds after "begin"; moment_state says whether the operation
# was still under way, had ended, or (a download) had ended in a transfer error.
kill_drive_after() {
    sleep "$1"
    kill -KILL "$drive_pid" 2>/dev/null
    wait "$drive_pid" 2>/dev/null
    drive_pid=""
    collect_drive
    if grep -q '^stored [0-9]' "$work/drive.out"; then
        moment_state="after end"
    elif grep -q '^done' "$work/drive.out"; then
        moment_state="after error" # the download had ended with a transfer error
    else
        moment_state="during"
    fi
}
# Uniform in [0, $1) seconds, in whole milliseconds.
random_seconds() {
    local max_ms
    max_ms=$(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }')
    local ms=$(((RANDOM * 32768 + RANDOM) % (max_ms > 0 ? max_ms : 1)))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

# ---- the reference: one complete download into a fresh database ----------
for attempt in 1 2 3; do
    fresh "$work/ref"
    start_sim
    start_drive "$work/ref" download || problem "reference download did not start: $(cat "$work/drive.err")"
    t0=$(date +%s.%N)
    wait_drive
    t1=$(date +%s.%N)
    stop_sim
    grep -q '^stored [0-9]' "$work/drive.out" && break
    echo "reference download, attempt $attempt: ended without the count (transfer error); again"
done
full=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')
expected=$(value "$work/ref" "select count(*) from WYNIKI")
echo "reference download: $expected measurements stored, $full s from START to the end (meter holds $SIZE)"
[ "$drive_rc" -eq 0 ] || problem "reference download failed: $(cat "$work/drive.err")"
[ "$expected" = "$SIZE" ] || problem "reference download stored $expected of $SIZE"

# ---- kills during downloads into one database ----------------------------
fresh "$work/prog"
echo
echo "kill  operation       moment (s)  state        gfix errors  stored  stored once"
for k in $(seq "$KILLS"); do
    start_sim
    if ! start_drive "$work/prog" download; then
        problem "kill $k: the program did not start: $(cat "$work/drive.err")"
        stop_sim
        continue
    fi
    at=$(random_seconds "$full")
    kill_drive_after "$at"
    stop_sim
    check_gfix "$work/prog"
    stored=$(value "$work/prog" "select count(*) from WYNIKI")
    twice=$(doubles "$work/prog")
    once=yes
    [ "$twice" = "0" ] || once="no ($twice twice)"
    printf '%4d  %-14s  %10s  %-11s  %11s  %6s  %s\n' "$k" download "$at" "$moment_state" \
        "$gfix_errors" "$stored" "$once"
    [ "$gfix_errors" = "0" ] || problem "kill $k: gfix reports errors"
    [ "$twice" = "0" ] || problem "kill $k: measurements stored twice"
done

# On a busy machine the simulator may stall for longer than the meter's
# silence time-out, which ends a download with "Transfer error" as a pulled
# cable would; the user then presses START again, and so does the test.
for attempt in 1 2 3; do
    start_sim
    start_drive "$work/prog" download || problem "final download did not start"
    wait_drive
    stop_sim
    grep -q '^stored [0-9]' "$work/drive.out" && break
    echo "final download, attempt $attempt: ended without the count (transfer error); START again"
done
check_gfix "$work/prog"
stored=$(value "$work/prog" "select count(*) from WYNIKI")
twice=$(doubles "$work/prog")
echo "after a last complete download: $stored measurements stored (reference $expected)," \
    "$twice stored twice, gfix errors $gfix_errors"
[ "$drive_rc" -eq 0 ] || problem "final download failed: $(cat "$work/drive.err")"
[ "$stored" = "$expected" ] && [ "$twice" = "0" ] ||
    problem "not every measurement stored exactly once"
[ "$gfix_errors" = "0" ] || problem "gfix reports errors after the final download"

# ---- kills during the editing operations ---------------------------------
# Each on a copy of the downloaded database; the moment is drawn from the
# first 40 ms after the operation began (they take a few milliseconds).
echo
echo "kill  operation       moment (s)  state        gfix errors  outcome"
n=0
for op in delete-marked delete-object rename; do
    for _ in 1 2 3 4; do
        n=$((n + 1))
        rm -rf "$work/edit"
        cp -r "$work/prog" "$work/edit"
        name="RENAMED $n"
        args=("$op")
        [ "$op" = rename ] && args=(rename "$name")
        if ! start_drive "$work/edit" "${args[@]}"; then
            problem "$op: the program did not start: $(cat "$work/drive.err")"
            continue
        fi
        read -r _ idob idob0 _ < <(grep '^line' "$work/drive.out")
        at=$(random_seconds 0.04)
        kill_drive_after "$at"
        [ "$moment_state" = "after error" ] && moment_state="after end" # no count to wait for
        check_gfix "$work/edit"
        case $op in
        delete-marked)
            before=$(value "$work/prog" "select count(*) from WYNIKI where IDOB = $idob")
            after=$(value "$work/edit" "select count(*) from WYNIKI where IDOB = $idob")
            # Every result was ticked: all of them go, or none.
            if [ "$after" = "$before" ]; then outcome="absent ($after results kept)"
            elif [ "$after" = "0" ]; then outcome="whole (all $before deleted)"
            else outcome="HALF ($after of $before left)"; fi ;;
        delete-object)
            line=$(value "$work/edit" "select count(*) from GATUNKI where IDG = $idob")
            before=$(value "$work/prog" "select count(*) from WYNIKI where IDOB = $idob")
            after=$(value "$work/edit" "select count(*) from WYNIKI where IDOB = $idob")
            if [ "$line" = "1" ] && [ "$after" = "$before" ]; then outcome="absent (line kept)"
            elif [ "$line" = "0" ] && [ "$after" = "0" ]; then outcome="whole (line and $before results gone)"
            else outcome="HALF (line $line, $after of $before results)"; fi ;;
        rename)
            old=$(value "$work/prog" "select coalesce(OPIS, '-') from OBIEKTY where IDOB = $idob0")
            now=$(printf 'set list on;\nselect coalesce(OPIS, %s) as O from OBIEKTY where IDOB = %s;\n' "'-'" "$idob0" |
                "$ISQL" -q -user SYSDBA -password plovhrund "$work/edit/ZQMBASE.fb" | sed -n 's/^O *//p')
            if [ "$now" = "$name" ]; then outcome="whole (renamed)"
            elif [ "$now" = "$old" ] || { [ "$old" = "-" ] && [ "$now" = "-" ]; }; then outcome="absent (old name)"
            else outcome="HALF (name '$now')"; fi ;;
        esac
        printf '%4d  %-14s  %10s  %-11s  %11s  %s\n' "$n" "$op" "$at" "$moment_state" \
            "$gfix_errors" "$outcome"
        [ "$gfix_errors" = "0" ] || problem "$op: gfix reports errors"
        case $outcome in HALF*) problem "$op half done" ;; esac
    done
done

if [ "$fail" -ne 0 ]; then
    echo "kill test: FAILED"
    exit 1
fi
echo "kill test: passed"

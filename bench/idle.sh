#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The game's cost while it waits for input: once its window has settled, the CPU time it uses
# and the times it wakes over ten seconds with nothing happening. Both should be zero.
#   bench/idle.sh [offscreen|xvfb] [seconds]
# offscreen is Qt's offscreen platform; xvfb a private X server, as on a desktop; ten seconds
# unless told.
# CPU time is read twice from /proc: utime+stime (clock ticks) and the scheduler's nanoseconds
# of every thread. Wake-ups are counted by strace, attached only after the CPU window, as the
# waiting calls (poll, ppoll, epoll_wait, select, nanosleep, futex) that return in the next ten
# seconds, right after the CPU window; a timer shows as one that returns with a timeout.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-offscreen}
seconds=${2:-10}
scripts/build.sh >/dev/null

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    [ -n "${KEEP_TRACE:-}" ] && cp "${trace:-/dev/null}" "$KEEP_TRACE"
    rm -f "${trace:-}"
}
trap cleanup EXIT

# Total CPU of a process over all its threads: "ticks nanoseconds".
cpu() {
    local stat ticks=0 ns=0 task
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) } # the fields after the command name
    read -r -a fields <<<"$stat"
    ticks=$((fields[11] + fields[12])) # utime, stime (fields 14 and 15)
    for task in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$task"
        ns=$((ns + run))
    done
    echo "$ticks $ns"
}

case "$mode" in
offscreen)
    QT_QPA_PLATFORM=offscreen build/app/quorvel &
    game=$!
    pids+=("$game")
    ;;
xvfb)
    display=99
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp &
    pids+=("$!")
    for _ in $(seq 100); do
        xdpyinfo -display ":$display" >/dev/null 2>&1 && break
        sleep 0.1
    done
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb build/app/quorvel &
    game=$!
    pids+=("$game")
    DISPLAY=":$display" timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel' >/dev/null
    ;;
*)
    echo "usage: $0 [offscreen|xvfb]" >&2
    exit 2
    ;;
esac

# Settled: no CPU used for one second in a row (at most twenty seconds of waiting).
previous=""
quiet=0
for _ in $(seq 200); do
    now=$(cpu "$game")
    now=${now#* }
    if [ "$now" = "$previous" ]; then
        quiet=$((quiet + 1))
        [ "$quiet" -ge 10 ] && break
    else
        quiet=0
    fi
    previous=$now
    sleep 0.1
done

# What the program waits in: on x86-64, poll is call 7, and its third argument is the timeout it
# was called with, in milliseconds: that of the next timer, or 0xffffffff (-1) when none is
# pending. (The toolkit's pixmap cache keeps one for 30 s after a paint that filled it.)
waiting() {
    local call timeout
    read -r call _ _ timeout _ <"/proc/$game/syscall" || true
    if [ "$call" != 7 ]; then
        echo "system call $call"
    elif [ "$timeout" = 0xffffffff ]; then
        echo "poll, no timer pending"
    else
        echo "poll with a timeout of $((timeout)) ms (a timer pending)"
    fi
}

settled=$(waiting)
read -r ticks0 ns0 <<<"$(cpu "$game")"
sleep "$seconds"
read -r ticks1 ns1 <<<"$(cpu "$game")"
after=$(waiting)

trace=$(mktemp)
strace -f -qq -p "$game" -e trace=poll,ppoll,epoll_wait,epoll_pwait,select,pselect6,nanosleep,clock_nanosleep,futex -o "$trace" &
tracer=$!
pids+=("$tracer")
sleep "$seconds"
kill -INT "$tracer"
wait "$tracer" 2>/dev/null || true
# A returned waiting call is a wake-up; the calls interrupted by attaching and detaching are not.
wakeups=$(grep -v -e 'resumed>' -e 'unfinished' -e 'restart_syscall' -e 'ERESTART' -e 'detached' -c "$trace" || true)

echo "idle, $mode platform, ${seconds} s after the window settled"
echo "  CPU time:  $((ticks1 - ticks0)) clock ticks (utime+stime), $(((ns1 - ns0) / 1000)) us on the scheduler's clock"
echo "  waits in:  $settled when settled; $after ${seconds} s later"
echo "  wake-ups:  $wakeups in ${seconds} s (strace of poll, select, sleep and futex calls)"
if [ "$wakeups" -gt 0 ]; then
    grep -v -e 'resumed>' -e 'unfinished' -e 'restart_syscall' -e 'ERESTART' -e 'detached' "$trace" | head -20 | sed 's/^/    /'
fi

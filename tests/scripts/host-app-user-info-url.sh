#!/usr/bin/env bash
# A gateway address with a user name and password in it never shows the password, however the
# address is written: the host app runs against the stand-alone simulator at such an address, and
# nothing the app or the library prints, on stdout or stderr, holds the password or any piece of
# it; the library's request lines and the app's own gateway line show "***" in its place.
#   host-app-user-info-url.sh GATEWAY_SIM HOST_APP LAUNCH.json SCRIPT.txt [ADDRESS PASSWORD]
# ADDRESS is the gateway address with HOST for the simulator's host and port and PASSWORD for the
# password (default: http://mona:PASSWORD@HOST/ with a password of the script's own). PASSWORD is
# read with printf's %b escapes, so that it may hold any character a build list cannot carry
# ("\x3b" for ";", "\\" for a backslash). The run must end as its script expects.
set -uo pipefail
[ $# -eq 4 ] || [ $# -eq 6 ] || { echo "usage: $0 GATEWAY_SIM HOST_APP LAUNCH.json SCRIPT.txt [ADDRESS PASSWORD]" >&2; exit 2; }
sim=$1 app=$2 launch=$3 script=$4
address=${5:-'http://mona:PASSWORD@HOST/'}
password=$(printf '%b' "${6:-pa55w0rd-Zq9}")
log=$(mktemp)
coproc SIM { exec "$sim" --port 0; }
trap 'kill "$SIM_PID" 2>/dev/null; wait "$SIM_PID" 2>/dev/null; rm -f "$log"' EXIT
read -r -t 30 line <&"${SIM[0]}" || { echo "the simulator did not start"; exit 1; }
base=${line#gateway-sim listening on }
case "$base" in http://*/) ;; *) echo "unexpected simulator line: $line"; exit 1 ;; esac
host=${base#http://}
url=${address//HOST\//$host}
url=${url//PASSWORD/"$password"}

"$app" "$launch" --script "$script" --url "$url" >"$log" 2>&1
status=$?
# The password, and each piece of it between any two characters that are not letters or digits.
mapfile -t pieces < <(printf '%s\n' "$password" | tr -c '[:alnum:]\n' '\n')
for secret in "$password" "${pieces[@]}"; do
    [ ${#secret} -ge 4 ] || continue
    if grep -qF -- "$secret" "$log"; then
        echo "\"$secret\" of the password shows in the run's output (address $url):"; grep -nF -- "$secret" "$log"; exit 1
    fi
done
[ "$status" -eq 0 ] || { echo "the run failed ($status):"; tail -40 "$log"; exit 1; }
for want in 'url: .*\*\*\*@127\.0\.0\.1:' 'Request: .*\*\*\*@127\.0\.0\.1:' '"url":".*\*\*\*@127\.0\.0\.1:'; do
    grep -q -- "$want" "$log" || { echo "no line matching '$want' in the run's output"; exit 1; }
done
echo "no password in $(wc -l <"$log") lines of the run at $url"

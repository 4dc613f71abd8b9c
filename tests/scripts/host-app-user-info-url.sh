#!/usr/bin/env bash
# A gateway address with a user name and password in it (http://user:password@host/) never shows
# the password: the host app pays against the stand-alone simulator at such an address, and
# nothing the app or the library prints, on stdout or stderr, holds the password; the library's
# request lines show the address with "***" in its place.
#   host-app-user-info-url.sh GATEWAY_SIM HOST_APP LAUNCH.json SCRIPT.txt
set -uo pipefail
[ $# -eq 4 ] || { echo "usage: $0 GATEWAY_SIM HOST_APP LAUNCH.json SCRIPT.txt" >&2; exit 2; }
sim=$1 app=$2 launch=$3 script=$4
password='pa55w0rd-Zq9'
log=$(mktemp)
coproc SIM { exec "$sim" --port 0; }
trap 'kill "$SIM_PID" 2>/dev/null; wait "$SIM_PID" 2>/dev/null; rm -f "$log"' EXIT
read -r -t 30 line <&"${SIM[0]}" || { echo "the simulator did not start"; exit 1; }
base=${line#gateway-sim listening on }
case "$base" in http://*) ;; *) echo "unexpected simulator line: $line"; exit 1 ;; esac
url="http://mona:${password}@${base#http://}"

"$app" "$launch" --script "$script" --url "$url" >"$log" 2>&1
status=$?
if grep -qF "$password" "$log"; then
    echo "the password shows in the run's output:"; grep -nF "$password" "$log"; exit 1
fi
[ "$status" -eq 0 ] || { echo "the run failed ($status):"; tail -40 "$log"; exit 1; }
for want in 'url: http://***@127.0.0.1:' 'Request: GET http://***@127.0.0.1:' '"url":"http://***@127.0.0.1:'; do
    grep -qF "$want" "$log" || { echo "no \"$want\" in the run's output"; exit 1; }
done
echo "no password in $(wc -l <"$log") lines of the run"

# Sourced by the end-to-end scripts (not a test of its own): an X server of the script's own for
# as long as the script runs, so the windows it looks for and the real input it sends meet no
# other test's, and the script can run beside the other display tests. The server picks a free
# display number itself (-displayfd), which two scripts starting at once cannot both take;
# -noreset: it stays up between the game's runs, as the shared test display does, unless the script
# set `own_display_resets`.
own_display_options=(-noreset)
[ -n "${own_display_resets:-}" ] && own_display_options=()
own_display_number=$(mktemp)
exec 8> "$own_display_number"
Xvfb -displayfd 8 -screen 0 1280x720x24 "${own_display_options[@]}" -nolisten tcp > /dev/null 2>&1 &
own_display_server=$!
exec 8>&-
trap 'kill "$own_display_server" 2>/dev/null; wait "$own_display_server" 2>/dev/null; rm -f "$own_display_number"' EXIT
for _ in $(seq 1 100); do
  [ -s "$own_display_number" ] && break
  sleep 0.05
done
[ -s "$own_display_number" ] || { echo "FAIL: the script's X server did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$own_display_number")"

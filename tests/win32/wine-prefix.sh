# Sourced: start_wine_prefix FOLDER makes a fresh Wine prefix there, quiet and without the .NET
# and HTML engines, served by one persistent Wine server started before the prefix is made, so
# that every Wine process after wineboot starts quickly. `wineserver --kill` ends the server.
start_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    wineserver --persistent
    local log
    log=$(mktemp)
    if ! wineboot --init >"$log" 2>&1; then
        echo "wineboot failed: $(cat "$log")" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

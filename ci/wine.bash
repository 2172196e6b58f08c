# Wine for the checks that run marigen.exe, sourced by them (not a check of
# its own: ci/*.sh are the checks). `wine_start DIR` makes a Wine prefix in
# DIR, which the caller removes, and leaves the command in the array `wine`;
# `wine_stop` ends its server.
#
# Headless and self-contained: no display; no debug chatter; no .NET or web
# engine installs; and no menus or desktop files, which Wine's menu builder
# would otherwise write into the user's home whatever the prefix.

wine_start() {
  local dir=$1
  export WINEPREFIX=$dir/wineprefix WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export XDG_DATA_HOME=$dir/xdg-data XDG_CONFIG_HOME=$dir/xdg-config XDG_CACHE_HOME=$dir/xdg-cache
  unset DISPLAY WAYLAND_DISPLAY
  if command -v wine64 >/dev/null; then
    wine=(wine64)
  elif [ -x /usr/lib/wine/wine64 ]; then
    wine=(/usr/lib/wine/wine64)
    export WINELOADER=/usr/lib/wine/wine64
  else
    wine=(wine)
  fi
  wineserver=wineserver
  [ -x /usr/lib/wine/wineserver64 ] && ! command -v wineserver >/dev/null && wineserver=/usr/lib/wine/wineserver64
  mkdir -p "$WINEPREFIX"
  if ! "${wine[@]}" wineboot --init >"$dir/wineboot.log" 2>&1; then
    cat "$dir/wineboot.log" >&2
    return 1
  fi
  "$wineserver" -w || true
  # One server for the whole check, kept until wine_stop: a server that
  # starts and stops with each run can be on its way out just as the next
  # run connects to it, which then fails with status 1 and no word, most
  # often on a busy machine.
  "$wineserver" -p
}

wine_stop() {
  if [ -n "${wineserver:-}" ]; then
    "$wineserver" -k >/dev/null 2>&1 || true
  fi
}

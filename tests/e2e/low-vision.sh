#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The real game on a private X display whose window manager keeps a panel's strip free at the
# bottom, as a player with low vision meets it.
#
#   low-vision.sh GAME on-screen WIDTHxHEIGHT
#     On a screen of that size, at scale 1, at 1.25 (a font DPI of 120), 1.5 (also by an Xft.dpi
#     of 144) and 2, the window opens wholly inside the free area, and stays there through the
#     zoom keys; at scale 1 it stands at its designed place. At 2, How to play, About and
#     Statistics open wholly inside it too.
#   low-vision.sh GAME zoom DESIGNED-SIZE
#     DESIGNED-SIZE is a program that prints the window's designed client area, WIDTHxHEIGHT.
#     Ctrl+plus zooms the window by steps, never beyond the free area (at 200 % the window
#     fills it and scrolls), and a click lands on the zoomed card; the zoom is kept for the
#     next start; Ctrl+0 gives the actual size back; "Fit table to window", chosen by keys,
#     zooms the table into the maximised window, centred; a broken settings file starts the
#     game at 100 %, at its place, and not fitted.
set -euo pipefail
if [ $# -lt 2 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL on-screen WIDTHxHEIGHT | zoom DESIGNED-SIZE" >&2
  exit 2
fi
game=$1 mode=$2
case $mode in
  on-screen) e2e_screen=${3:?the screen size}; ;;
  zoom)
    e2e_screen=1600x900
    IFS=x read -r design_w design_h < <("${3:?the program that prints the designed size}")
    [[ ${design_w:-} =~ ^[0-9]+$ && ${design_h:-} =~ ^[0-9]+$ ]] ||
      { echo "$0: $3 printed no WIDTHxHEIGHT" >&2; exit 2; }
    ;;
  *) echo "$0: unknown mode $mode" >&2; exit 2 ;;
esac
source "$(dirname "$0")/session.sh"
e2e_openbox_rc=$e2e_dir/openbox-panel-rc.xml
settings=$XDG_CONFIG_HOME/quorvel/Quorvel.conf

start_display
start_window_manager

# The free area: the screen less the panel's strip, as the window manager publishes it.
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')

# geometry WINDOW: sets x y w h to the window's client area on the screen and fx fy fw fh to its
# frame, which the window manager's decorations add around it.
geometry() {
  local info extents left right top bottom
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -n "$extents" ] || return 1
  read -r left right top bottom <<<"$extents"
  fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
  seen="client ${w}x${h}+${x}+${y}, frame ${fw}x${fh}+${fx}+${fy}"
}

# inside WINDOW: its whole frame lies in the free area.
inside() {
  geometry "$1" || return 1
  ((fx >= area_x && fy >= area_y && fx + fw <= area_x + area_w && fy + fh <= area_y + area_h))
}

# window_named NAME: sets dialog to the game's visible window of that title.
window_named() {
  dialog=$(xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null |
    head -n 1)
  [ -n "$dialog" ]
}

# pixel X Y: the colour of a point of the game's client area, as RRGGBB.
pixel() {
  import -window "$win" -crop "1x1+$1+$2" +repage "$work/pixel.png" 2>/dev/null &&
    convert "$work/pixel.png" -format '%[hex:p{0,0}]' info: 2>/dev/null
}

# client_is WxH: the game's client area has that size (the window manager may take a moment).
client_is() { geometry "$win" && [ "${w}x${h}" = "$1" ]; }

# saved LINE: the settings file holds that line. The window follows a zoom before the choice is
# written, so a test that sees the new size waits for the file too.
saved() {
  seen="saved: $(cat "$settings" 2>/dev/null)"
  grep -qx "$1" "$settings" 2>/dev/null
}

open_menus() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }
# menus_ready COUNT: COUNT windows of the game are up (itself and its menus), and the newest has
# taken the keyboard, which no window state tells.
menus_ready() {
  poll 10 "$1 windows of the game" eval '[ "$(open_menus)" -ge '"$1"' ]'
  sleep 0.3
}

if [ "$mode" = on-screen ]; then
  note "screen $e2e_screen, free area ${area_w}x${area_h}+${area_x}+${area_y}"
  for scale in QT_SCALE_FACTOR=1 QT_FONT_DPI=120 QT_SCALE_FACTOR=1.5 Xft.dpi=144 QT_SCALE_FACTOR=2; do
    # The desktop's Xft.dpi, which Qt reads from the root window's resources at start, scales
    # by 1.5 too.
    if [ "$scale" = Xft.dpi=144 ]; then
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"
      start_game "$game"
    else
      xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true
      start_game env "$scale" "$game"
    fi
    poll 10 "the window inside the free area at $scale" inside "$win"
    note "$scale: $seen"
    if [ "$scale" = QT_SCALE_FACTOR=1 ]; then
      [ "$fx,$fy" = 233,154 ] || fail "at scale 1 the window left its designed place: $seen"
    fi
    # No zoom key takes the frame out of the free area: the top step (up to 200 % the window
    # scrolls), then the actual size or the largest zoom that fits.
    xdotool key ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus
    poll 10 "200 % at $scale" saved Zoom=200
    poll 10 "the window inside the free area at 200 % at $scale" inside "$win"
    note "$scale, 200 %: $seen"
    xdotool key ctrl+0
    poll 10 "the actual size at $scale" saved Zoom=100
    poll 10 "the window inside the free area after Ctrl+0 at $scale" inside "$win"
    note "$scale, Ctrl+0: $seen"
    if [ "$scale" = QT_SCALE_FACTOR=2 ]; then
      # F1 by its keycode on the PC keyboard Xvfb loads: xdotool's own look-up of the name in
      # newer keyboard data finds it on a level that needs Alt, and sends Alt+F1.
      xdotool key 67
      poll 10 "How to play" window_named "How to play"
      poll 10 "How to play inside the free area" inside "$dialog"
      note "How to play: $seen"
      xdotool key Escape
      poll 10 "How to play to close" eval '! window_named "How to play"'
      # About, from the context menu: its fifth item, after New game, Statistics, Colour marks
      # and How to play.
      xdotool key Menu
      menus_ready 2
      xdotool key Down Down Down Down Return
      poll 10 "About" window_named "About Quorvel"
      poll 10 "About inside the free area" inside "$dialog"
      note "About: $seen"
      xdotool key Escape
      poll 10 "About to close" eval '! window_named "About Quorvel"'
      # Statistics, the menu's second item.
      xdotool key Menu
      menus_ready 2
      xdotool key Down Return
      poll 10 "Statistics" window_named "Statistics"
      poll 10 "Statistics inside the free area" inside "$dialog"
      note "Statistics: $seen"
      xdotool key Escape
      poll 10 "Statistics to close" eval '! window_named "Statistics"'
    fi
    close_game
  done
  exit 0
fi

# --- Zoom and fit, at scale 1 on a screen of 1600 x 900 with 868 pixels free ------------------

# zoomed PERCENT: the designed client area at that zoom, WIDTHxHEIGHT, each side rounded.
zoomed() {
  echo "$(((design_w * $1 + 50) / 100))x$(((design_h * $1 + 50) / 100))"
}

start_game "$game"
client_is "$(zoomed 100)" || fail "the window opened at $seen"
xdotool key ctrl+plus
poll 10 "the window at 125 %" client_is "$(zoomed 125)"
poll 10 "the zoom of 125 % saved" saved Zoom=125
# A point of the centre label's strip that slot 2's card covers once it is lifted.
lifted_x=$(((160 + 10) * 5 / 4)) lifted_y=$(((248 + 4) * 5 / 4))
background=$(pixel "$lifted_x" "$lifted_y")
card=$(pixel $(((160 + 36) * 5 / 4)) $(((280 + 80) * 5 / 4)))
xdotool mousemove --window "$win" --sync $(((160 + 36) * 5 / 4)) $(((280 + 52) * 5 / 4)) click 1
poll 10 "the zoomed card clicked to rise (a $card card over $background)" \
  eval '[ "$(pixel "$lifted_x" "$lifted_y")" = "$card" ]'
[ "$card" != "$background" ] || fail "the card and the window have one colour, $card"
note "125 %: a click on the zoomed card lifted it"
xdotool key ctrl+plus
poll 10 "the window at 150 %" client_is "$(zoomed 150)"
poll 10 "the zoom of 150 % saved" saved Zoom=150
poll 10 "the window inside the free area at 150 %" inside "$win"
# 200 % does not fit the free area: the table grows, the window fills the free area's height,
# no further, and scrolls, with room for the scroll bar beside the table.
xdotool key ctrl+plus
poll 10 "the zoom of 200 % saved" saved Zoom=200
poll 10 "the window as tall as the free area allows at 200 %" \
  eval 'inside "$win" && ((fy + fh == area_y + area_h && w > 2 * design_w))'
note "200 %, the window scrolling: $seen"
xdotool key ctrl+plus # 250 % neither fits nor may scroll
sleep 0.5
saved Zoom=200 || fail "Ctrl+plus went beyond 200 %: $seen"
inside "$win" || fail "Ctrl+plus took the window beyond the free area: $seen"
xdotool key ctrl+minus
poll 10 "the window at 150 % again" client_is "$(zoomed 150)"
close_game

start_game "$game"
poll 10 "the saved zoom at the next start" client_is "$(zoomed 150)"
inside "$win" || fail "the window opened off the free area: $seen"
xdotool key ctrl+0
poll 10 "the actual size" client_is "$(zoomed 100)"
note "the zoom kept for the next start; Ctrl+0 gave the actual size back"

# The menu opens on its first item; Up wraps round to the last, Quit, and once more to Zoom,
# whose submenu Right opens on its first item; Up again wraps to its last, Fit table to window.
xdotool key Menu
menus_ready 2
xdotool key Up Up Right
menus_ready 3
xdotool key Up Return
poll 10 "the menus to close" eval '[ "$(open_menus)" -eq 1 ]'
poll 10 "the fitting saved" saved FitToWindow=true
xdotool key super+Up
poll 10 "the window maximised" eval 'geometry "$win" && ((w > 1000))'
# The table zoomed into the window, centred: the rival's first card begins where the fitted
# zoom puts it, with the window's colour just before it.
fitted_row() {
  geometry "$win" || return 1
  local zoom_w=$((w * 1000 / design_w)) zoom_h=$((h * 1000 / design_h)) zoom
  zoom=$((zoom_w < zoom_h ? zoom_w : zoom_h))
  local left=$(((w - design_w * zoom / 1000) / 2 + 72 * zoom / 1000))
  local top=$(((h - design_h * zoom / 1000) / 2 + 56 * zoom / 1000))
  local row=$((top + 50 * zoom / 1000))
  seen="client ${w}x${h}, zoom $zoom/1000, first card expected at $left,$top"
  [ "$(pixel $((left - 3)) "$row")" = "$background" ] &&
    [ "$(pixel $((left + 3)) "$row")" != "$background" ] &&
    [ "$(pixel $((left + 3)) $((top - 3)))" = "$background" ]
}
poll 10 "the table fitted to the maximised window" fitted_row
note "fit to window, maximised: $seen"
close_game

printf '[General]\nZoom=abc\nFitToWindow=maybe\n' >"$settings"
start_game "$game"
client_is "$(zoomed 100)" || fail "a broken settings file gave $seen"
[ "$fx,$fy" = 233,154 ] || fail "a broken settings file moved the window: $seen"
xdotool key super+Up
poll 10 "the window maximised" eval 'geometry "$win" && ((w > 1000))'
# Not fitted: the first card stays at its designed place, the window's colour before it.
poll 10 "the table at its designed place in the maximised window" \
  eval '[ "$(pixel 69 106)" = "$background" ] && [ "$(pixel 75 106)" != "$background" ]'
close_game
note "a broken settings file: 100 %, not fitted, at the designed place"

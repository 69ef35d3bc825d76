#!/usr/bin/env bash
# The window fits the display, shows what is drawn, keeps its aspect, and takes the mouse and the keyboard.
source "$(dirname "$0")/common.sh"

is_teal() {
    [[ $(import -window "$window" -crop 1x1+50+50 -depth 8 -format '%[hex:p{0,0}]' info:) == 1FA58C* ]]
}

launch Probe "$1"
says '^size 540 720$'
eventually is_teal

xdotool mousemove --window "$window" 100 200 click 1
says '^click 100 200$'

xdotool windowsize "$window" 300 720
says '^size 300 400$'

xdotool key F6
says '^key 117$'
xdotool key Escape
wait "$program"
program=

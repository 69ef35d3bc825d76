# The balance, the best score, the collection and the loadout are as the first launch left them.
progress() { grep -o '"coins".*"megaDigsUsed":[0-9]*' "$1"; }
[[ $(progress 1-first-launch.out) == "$(progress 2-restart.out)" ]]

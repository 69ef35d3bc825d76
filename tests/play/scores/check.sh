# The run's score is the board's only entry, before the restart and after it.
board=$(grep -oE '"leaderboard":\[[0-9]+\]' 1-run.out)
grep -qF "$board" 2-restart.out

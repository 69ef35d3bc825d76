# The same seed and the same script give the same run.
test -s 1-play.out
diff 1-play.out 2-again.out

# Each piece is in the slot that it was dropped on, before the restart and after it.
for states in 1-choose.out 2-restart.out; do
    grep -qF '"heads":[15,5,0],"bones":[1,7,13,47]' "$states"
done

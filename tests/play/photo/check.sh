# Four different pictures, each 1080 (0x438) pixels square.
[[ $(cksum image*.png | cut -d' ' -f1 | sort -u | wc -l) == 4 ]]
for picture in image*.png; do
    [[ $(od -An -tx1 -j16 -N8 "$picture" | tr -d ' ') == 0000043800000438 ]]
done

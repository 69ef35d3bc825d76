# Twenty sets, 50, 80 and 100 per cent and the hidden set: each once, and the milestones in their order.
codes=$(sed -n 's/^celebrated //p' 1-dig.out)
[[ $(sort -n <<<"$codes" | xargs) == "$(seq 0 19 | xargs) 99 100 101 102" ]]
[[ $(awk '$1 >= 99' <<<"$codes" | xargs) == "99 100 101 102" ]]

# A PNG's width and height follow its first 16 bytes.
[[ $(od -An --endian=big -tu4 -j16 -N8 progress.png | xargs) == "1080 1080" ]]

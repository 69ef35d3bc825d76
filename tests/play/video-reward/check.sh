read -ra coins <<<"$(grep -o '"coins":[0-9]*' watch.out | cut -d: -f2 | xargs)"
((coins[1] == coins[0]))
((coins[3] == coins[2] + 10))

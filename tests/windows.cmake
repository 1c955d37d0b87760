# The game itself under Wine: tests/windows/game_check.sh, not registered
# yet (its play by keys does not reach the reward reliably).

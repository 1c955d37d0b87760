# The game itself under Wine.

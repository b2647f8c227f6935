"""The soak: random play of the real binary headless, aimed at what a player touches."""

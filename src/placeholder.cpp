// Removed once the game has sources of its own.

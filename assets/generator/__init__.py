"""Makes the built-in pictures and the icon of the Tilvera screen saver."""

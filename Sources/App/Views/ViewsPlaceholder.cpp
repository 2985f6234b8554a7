// The tray and windows of the application live in this library.

// The shared library's own translation unit; the native start hook lives here.

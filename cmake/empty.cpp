// Keeps a library buildable before its first module lands.

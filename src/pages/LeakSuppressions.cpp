// Fontconfig (through cairo) keeps its caches until the process ends, on purpose; the leak
// checker of a sanitized build is told so here, so that the drawer and its tests pass however
// they are run.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

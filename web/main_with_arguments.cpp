// For an emscripten older than 3.1.14 paired with clang 15 or later (Ubuntu 24.04's 3.1.6 and
// clang 15): clang names a main that takes arguments __main_argc_argv, and only emscripten
// 3.1.14 and later link that in as the program's main; the older one finds no main and
// builds a page that never starts. This gives it the main it looks for.
extern "C" int __main_argc_argv(int argc, char** argv);
extern "C" int CtMainWithArguments(int argc, char** argv) __asm__("main");

extern "C" int CtMainWithArguments(int argc, char** argv) {
  return __main_argc_argv(argc, argv);
}

// The terminal console's answer to every signal whose default action ends the process: the
// terminal is given back first, then the process ends by that same signal, so that whoever
// started it sees what happened. No curses here: the crash path must run inside a handler.
//
// Two kinds of such signals:
// - sent from outside (Ctrl-C, kill, a closed window, a CPU limit, a timer): the handler
//   only records the signal; the console acts on it at its next wait or step, gives the
//   terminal back through curses and throws ConsoleClosed, and main ends by the signal;
// - crash signals (a bad access, an abort, an illegal instruction, a trap, a bad system
//   call): nothing may run on after them, so the handler gives the terminal back itself,
//   with async-signal-safe calls alone, and the process ends by the signal at once.
// A second signal sent before the first was acted on takes the crash path too, so that no
// loop, however long, can keep the program from ending.
#pragma once

#include <termios.h>

#include <string_view>

namespace ct {

// Installs the handlers, once; call before curses starts, so that it leaves these signals to
// us. A signal ignored by whoever started the program (nohup, say) stays ignored.
void CatchEndingSignals();
// Puts back the actions found when they were caught.
void ReleaseEndingSignals();
// The stop signal recorded and not yet acted on, or 0.
int RecordedStopSignal();
// Whether `sig` is caught here (it was not ignored at start).
bool SignalCaught(int sig);

// While armed, the crash path sets the modes of the terminal `fd` back to `modes` and writes
// `bytes` to it (the sequences that leave the full-screen state). Arm it once the terminal
// is taken; disarm it once the terminal has been given back the ordinary way.
void ArmCrashRestore(int fd, const termios& modes, std::string_view bytes);
void DisarmCrashRestore();

// Ends the process by `sig` with the signal's default action. Returns only if the signal
// does not end the process.
void EndBySignal(int sig);

}  // namespace ct

#include "console/terminal.h"

namespace ct {

struct TerminalConsole::Impl {};

TerminalConsole::TerminalConsole() { throw TerminalUnavailable("the terminal backend is not built yet"); }
TerminalConsole::~TerminalConsole() = default;
void TerminalConsole::Restore() {}
int TerminalConsole::ReadKey() { return 0; }
bool TerminalConsole::KeyWaiting() { return false; }
void TerminalConsole::Sound(int) {}
void TerminalConsole::NoSound() {}
void TerminalConsole::Delay(int) {}

}  // namespace ct

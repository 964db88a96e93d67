// The yardstick of the start-up figure: a program that starts curses on the terminal and
// ends it, and does nothing else.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  endwin();
  return 0;
}

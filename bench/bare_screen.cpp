// The yardstick of the start-up figure: a bare full-screen program that paints one screen
// and waits for a key. Its one argument holds the rows of the screen (up to 25, 80 cells each
// in UTF-8) one a line, painted white on black with the cursor hidden, as the title stands.
#include <curses.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  start_color();
  init_pair(1, COLOR_WHITE + 8, COLOR_BLACK);
  bkgdset(COLOR_PAIR(1));
  curs_set(0);
  const char* text = argc > 1 ? argv[1] : "";
  for (int row = 0; row < 25 && *text != 0; ++row) {
    const char* end = std::strchr(text, '\n');
    const std::string line(text, end != nullptr ? end : text + std::strlen(text));
    wchar_t wide[81];
    const std::size_t length = std::mbstowcs(wide, line.c_str(), 80);
    if (length != static_cast<std::size_t>(-1)) {
      wide[length] = 0;
      attrset(COLOR_PAIR(1));
      mvaddwstr(row, 0, wide);
    }
    if (end == nullptr) break;
    text = end + 1;
  }
  refresh();
  getch();
  endwin();
  return 0;
}

#include "shell/window_menu.h"

#include <algorithm>
#include <string>

#include "console/keys.h"
#include "console/screen_primitives.h"
#include "shell/menu_text.h"

namespace ct {

int WindowMenu(Console& con, int x, int y, int count, const MenuItems& items) {
  SetCursorVisible(con, false);
  std::u32string text[5];
  int width = 0;
  for (int i = 1; i <= count; ++i) {
    text[i - 1] = MenuItemText(items[static_cast<std::size_t>(i - 1)]);
    width = std::max(width, static_cast<int>(text[i - 1].size()));
  }
  DrawFrame(con, x - 1, y, x + width, y + count + 1);

  WriteMenuHint(con, U'↓', U'↑');
  con.MoveCursor(24, 23);
  con.Write(con.Texts()[Text::kWindowMenuEscHint]);

  // An item shorter than the frame leaves the rest of its row as it was.
  auto write_item = [&](int item, int fg, int bg) {
    SetColors(con, fg, bg);
    con.MoveCursor(x, y + item);
    WriteMenuText(con, text[item - 1]);
  };
  for (int i = 1; i <= count; ++i) {
    if (i == 1) {
      write_item(i, kBlack, kWhite);
    } else {
      write_item(i, kWhite, kBlack);
    }
  }

  int selected = 1;
  for (;;) {
    con.Awaits(Awaiting::Menu(Awaiting::Kind::kWindowMenu, count, selected, [&](int i) {
      return Awaiting::Item{x, y + i, static_cast<int>(text[i - 1].size())};
    }));
    const int key = con.ReadKey();
    if (key == kEnter) break;
    if (key == kEsc) {
      Beep(con);
      con.SetWindow(x - 1, y, x + width, y + count + 1);
      con.ClearWindow();
      // The main menu's screen keeps this window: its later clears and scrolling leave
      // row 25 alone.
      con.SetWindow(1, 1, Console::kWidth, 24);
      selected = 0;
      con.MoveCursor(24, 23);
      con.Write(std::string(34, ' '));
      break;
    }
    if (key != kExtended) continue;
    const int scan = con.ReadKey();
    if (scan != kScanDown && scan != kScanUp) continue;
    Beep(con);
    write_item(selected, kWhite, kBlack);
    if (scan == kScanDown) {
      selected = selected == count ? 1 : selected + 1;
    } else {
      selected = selected == 1 ? count : selected - 1;
    }
    write_item(selected, kBlack, kWhite);
  }
  SetColors(con, kLightGrey, kBlack);
  SetCursorVisible(con, true);
  return selected;
}

}  // namespace ct

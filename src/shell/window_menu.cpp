#include "shell/window_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/keys.h"
#include "console/screen_primitives.h"
#include "shell/menu_text.h"

namespace ct {

namespace {

// The way back to the main menu stands on row 23 from column 24, above the hint line; Esc
// erases it with 34 blanks.
constexpr int kEscHintColumn = 24;
constexpr int kEscHintRow = 23;
constexpr int kEscHintErased = 34;
// Once Esc has left the menu the text window keeps to the rows above the last.
constexpr int kWindowBottomAfterEsc = Console::kHeight - 1;

}  // namespace

int WindowMenu(Console& con, int x, int y, int count, const MenuItems& items) {
  SetCursorVisible(con, false);
  std::array<std::u32string, kMenuCapacity> text;
  int width = 0;
  for (int i = 1; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    text[at] = MenuItemText(items[at]);
    width = std::max(width, static_cast<int>(text[at].size()));
  }
  DrawFrame(con, x - 1, y, x + width, y + count + 1);

  WriteMenuHint(con, U'↓', U'↑');
  con.MoveCursor(kEscHintColumn, kEscHintRow);
  con.Write(con.Texts()[Text::kWindowMenuEscHint]);

  // An item shorter than the frame leaves the rest of its row as it was.
  auto write_item = [&](int item, int fg, int bg) {
    SetColors(con, fg, bg);
    con.MoveCursor(x, y + item);
    WriteMenuText(con, text[static_cast<std::size_t>(item - 1)]);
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
      con.SetWindow(1, 1, Console::kWidth, kWindowBottomAfterEsc);
      selected = 0;
      con.MoveCursor(kEscHintColumn, kEscHintRow);
      con.Write(std::string(kEscHintErased, ' '));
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

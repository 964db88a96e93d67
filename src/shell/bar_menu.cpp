#include "shell/bar_menu.h"

#include <cmath>
#include <string>

#include "console/keys.h"
#include "console/screen_primitives.h"
#include "shell/menu_text.h"

namespace ct {

int BarMenu(Console& con, int row, int count, const MenuItems& items, int current) {
  SetCursorVisible(con, false);
  std::u32string text[5];
  int total = 0;
  for (int i = 0; i < count; ++i) {
    text[i] = MenuItemText(items[static_cast<std::size_t>(i)]);
    total += static_cast<int>(text[i].size());
  }
  // Items too long to leave any space between them start at the gap of zero rather than
  // further left.
  int gap = static_cast<int>(std::lround(static_cast<double>(78 - total) / count)) - 1;
  if (gap < 0) gap = 0;

  WriteMenuHint(con, U'→', U'←');
  DrawFrame(con, 2, row - 1, 79, row + 1);

  const int start = static_cast<int>(std::lround(gap / 2.0)) + 5;
  con.MoveCursor(start, row);
  int column[5] = {};
  for (int i = 1; i <= count; ++i) {
    if (i == current) {
      SetColors(con, kBlack, kWhite);
    } else {
      SetColors(con, kWhite, kBlack);
    }
    column[i - 1] = con.CursorColumn();
    WriteMenuText(con, text[i - 1]);
    SetColors(con, kWhite, kBlack);
  }

  auto rewrite = [&](int item, int fg, int bg) {
    con.MoveCursor(column[item - 1], row);
    SetColors(con, fg, bg);
    WriteMenuText(con, text[item - 1]);
  };

  int selected = current;
  for (;;) {
    con.Awaits(Awaiting::Menu(Awaiting::Kind::kBarMenu, count, selected, [&](int i) {
      return Awaiting::Item{column[i - 1], row, static_cast<int>(text[i - 1].size())};
    }));
    const int key = con.ReadKey();
    if (key == kEnter) break;
    if (key != kExtended) continue;
    const int scan = con.ReadKey();
    if (scan == kScanRight) {
      Beep(con);
      rewrite(selected, kWhite, kBlack);
      selected = selected == count ? 1 : selected + 1;
      rewrite(selected, kBlack, kWhite);
    } else if (scan == kScanLeft) {
      rewrite(selected, kWhite, kBlack);
      selected = selected == 1 ? count : selected - 1;
      con.MoveCursor(column[selected - 1], row);
      Beep(con);
      rewrite(selected, kBlack, kWhite);
    }
  }
  SetCursorVisible(con, true);
  return selected;
}

}  // namespace ct

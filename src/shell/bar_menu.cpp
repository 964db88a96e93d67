#include "shell/bar_menu.h"

#include <cmath>
#include <string>

#include "console/keys.h"
#include "console/screen_primitives.h"
#include "shell/menu_text.h"

namespace ct {

namespace {

// The frame runs across the screen from column 2 to column 79, one row above and below the
// items; the items are spread over its 78 columns and begin kItemsOffset columns in, plus
// half the gap.
constexpr int kFrameLeft = 2;
constexpr int kFrameRight = 79;
constexpr int kSpreadWidth = 78;
constexpr int kItemsOffset = 5;

}  // namespace

int BarMenu(Console& con, int row, int count, const MenuItems& items, int current) {
  SetCursorVisible(con, false);
  std::array<std::u32string, kMenuCapacity> text;
  int total = 0;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    text[at] = MenuItemText(items[at]);
    total += static_cast<int>(text[at].size());
  }
  // Items too long to leave any space between them start at the gap of zero rather than
  // further left.
  int gap = static_cast<int>(std::lround(static_cast<double>(kSpreadWidth - total) / count)) - 1;
  if (gap < 0) gap = 0;

  WriteMenuHint(con, U'→', U'←');
  DrawFrame(con, kFrameLeft, row - 1, kFrameRight, row + 1);

  const int start = static_cast<int>(std::lround(gap / 2.0)) + kItemsOffset;
  con.MoveCursor(start, row);
  std::array<int, kMenuCapacity> column{};
  for (int i = 1; i <= count; ++i) {
    if (i == current) {
      SetColors(con, kBlack, kWhite);
    } else {
      SetColors(con, kWhite, kBlack);
    }
    const auto at = static_cast<std::size_t>(i - 1);
    column[at] = con.CursorColumn();
    WriteMenuText(con, text[at]);
    SetColors(con, kWhite, kBlack);
  }

  auto rewrite = [&](int item, int fg, int bg) {
    const auto at = static_cast<std::size_t>(item - 1);
    con.MoveCursor(column[at], row);
    SetColors(con, fg, bg);
    WriteMenuText(con, text[at]);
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
      con.MoveCursor(column[static_cast<std::size_t>(selected - 1)], row);
      Beep(con);
      rewrite(selected, kBlack, kWhite);
    }
  }
  SetCursorVisible(con, true);
  return selected;
}

}  // namespace ct

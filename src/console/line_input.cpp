#include "console/line_input.h"

#include <vector>

#include "console/keys.h"
#include "console/utf8.h"

namespace ct {

namespace {

// A character that the screen can show: no C0 or C1 control code, no DEL, and a real
// Unicode scalar value.
bool Typeable(int key) {
  if (key < 0 || IsControlCharacter(static_cast<char32_t>(key))) return false;
  if (key >= 0xD800 && key <= 0xDFFF) return false;
  return key <= 0x10FFFF;
}

struct Place {
  int col;
  int row;
};

}  // namespace

std::string ReadLine(Console& con, std::size_t max_length) {
  std::u32string text;
  // Where each character was echoed, so that erasing works across a wrap to the next row.
  std::vector<Place> places;

  auto erase_last = [&] {
    const Place at = places.back();
    places.pop_back();
    text.pop_back();
    // A character scrolled off the top of the window has nothing left to erase.
    if (at.row < 1) return;
    con.MoveCursor(at.col, at.row);
    con.Write(U' ');
    con.MoveCursor(at.col, at.row);
  };

  con.Awaits({Awaiting::Kind::kLine});
  for (;;) {
    const int key = con.ReadKey();
    if (key == kExtended) {
      con.ReadKey();  // the scan code of an arrow or function key: no character
    } else if (key == kEnter) {
      break;
    } else if (key == kBackspace) {
      if (!text.empty()) erase_last();
    } else if (key == kEsc) {
      while (!text.empty()) erase_last();
    } else if (Typeable(key) && text.size() < max_length) {
      const Place at{con.CursorColumn(), con.CursorRow()};
      con.Write(static_cast<char32_t>(key));
      // Echoing into the last cell of the window's last row scrolls it up one row.
      if (con.CursorRow() == at.row && con.CursorColumn() < at.col) {
        for (Place& earlier : places) --earlier.row;
        places.push_back({at.col, at.row - 1});
      } else {
        places.push_back(at);
      }
      text.push_back(static_cast<char32_t>(key));
    }
  }
  return EncodeUtf8(text);
}

}  // namespace ct

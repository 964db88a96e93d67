#include "model_screens.h"

#include <stdexcept>
#include <utility>

#include "console/scripted_console.h"
#include "console/utf8.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

namespace ct::bench {

namespace {

// The two-code form of the keys the scripts use.
std::vector<int> CodesOf(e2e::Key key) {
  switch (key) {
    case e2e::Key::kUp:
      return {0, 72};
    case e2e::Key::kDown:
      return {0, 80};
    case e2e::Key::kLeft:
      return {0, 75};
    case e2e::Key::kRight:
      return {0, 77};
    case e2e::Key::kEnter:
      return {13};
    case e2e::Key::kEsc:
      return {27};
    default:
      throw std::logic_error("a key the benchmark scripts do not use");
  }
}

// ESC [ row ; col H, the cursor address of an xterm.
std::size_t CursorMoveBytes(int col, int row) {
  return ("\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H").size();
}

// ESC [ fg ; bg m: 30-37 or 90-97 for the text colour, 40-47 for the background.
std::size_t ColourChangeBytes(const Cell& cell) {
  const int fg = cell.fg < 8 ? 30 + cell.fg : 90 + cell.fg - 8;
  return ("\x1b[" + std::to_string(fg) + ";" + std::to_string(40 + cell.bg % 8) + "m").size();
}

}  // namespace

Press KeyPress(e2e::Key key) {
  Press press;
  press.encoded = true;
  press.key = key;
  return press;
}

Press Typed(std::string text) {
  Press press;
  press.text = std::move(text);
  return press;
}

Script TypedLines(const std::vector<std::string>& lines) {
  Script script;
  for (const std::string& line : lines) {
    script.push_back(Typed(line));
    script.push_back(KeyPress(e2e::Key::kEnter));
  }
  return script;
}

Screen ModelScreen(const Script& script) {
  ScriptedConsole con;
  for (const Press& press : script) {
    if (press.encoded) {
      con.AddKeys(CodesOf(press.key));
    } else {
      con.AddText(press.text);
    }
  }
  SharedState state;
  try {
    RunMainProgram(con, state);
  } catch (const ScriptExhausted&) {
    // The program waits for the key after the script: this is the screen it shows then.
  }
  Screen screen;
  for (int row = 1; row <= Console::kHeight; ++row)
    for (int col = 1; col <= Console::kWidth; ++col)
      screen[row - 1][col - 1] = con.CellAt(col, row);
  return screen;
}

std::string RowText(const Screen& screen, int row) {
  std::string text;
  for (const Cell& cell : screen[row - 1]) AppendUtf8(text, cell.ch);
  return text;
}

std::size_t MinimalBytes(const Screen& before, const Screen& after) {
  std::size_t bytes = 0;
  for (int row = 1; row <= Console::kHeight; ++row) {
    bool in_run = false;
    for (int col = 1; col <= Console::kWidth; ++col) {
      const Cell& cell = after[row - 1][col - 1];
      if (cell == before[row - 1][col - 1]) {
        in_run = false;
        continue;
      }
      if (!in_run) bytes += CursorMoveBytes(col, row) + ColourChangeBytes(cell);
      in_run = true;
      std::string text;
      AppendUtf8(text, cell.ch);
      bytes += text.size();
    }
  }
  return bytes;
}

}  // namespace ct::bench

/*
 * Brings the real terminal to a prompt and compares its picture with a model screen. The model
 * comes from running the program in this process on a scripted console with the same keys.
 * Differences then lists each cell that disagrees, and its empty result means agreement.
 */
#include "e2e/vterm_steps.h"

#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

namespace ct::e2e {

// Each answer goes out only after its prompt has appeared. A failed ASSERT_TRUE leaves this
// function alone, so the caller runs on unless it checks for a fatal failure.
void ToFileNamePrompt(VtermTerminal& term) {
  term.Press(Key::kEnter);
  ASSERT_TRUE(term.WaitForText(6, 6, "Введите количество объектов")) << term.Dump();
  term.Send("2\r");
  ASSERT_TRUE(term.WaitForText(7, 6, "Введите количество признаков")) << term.Dump();
  term.Send("2\r");
  ASSERT_TRUE(term.WaitForText(8, 6, "Данные вводятся из файла (Y/N) ?")) << term.Dump();
  term.Send("y");
  ASSERT_TRUE(term.WaitForText(9, 6, "Файл для ввода существует (Y/N) ?")) << term.Dump();
  term.Send("y");
  ASSERT_TRUE(term.WaitForText(10, 6, "Введите имя файла : ")) << term.Dump();
}

Screen ModelAfter(const std::vector<int>& keys, Language language) {
  ScriptedConsole con;
  con.SetLanguage(language);
  con.AddKeys(keys);
  SharedState state;
  // Running out of keys is the expected end: the exception unwinds the program and con keeps the
  // screen as it stood.
  try {
    RunMainProgram(con, state);
  } catch (const ScriptExhausted&) {
  }
  return con;
}

std::string Differences(const Screen& shown, const Screen& model) {
  std::string out;
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col) {
      const Cell& is = shown.CellAt(col, row);
      const Cell& was = model.CellAt(col, row);
      // Two blanks on equal backgrounds agree whatever their text colours.
      if (is.ch != was.ch || is.bg != was.bg || (was.ch != U' ' && is.fg != was.fg))
        out += "(" + std::to_string(col) + ", " + std::to_string(row) + ") ";
    }
  }
  if (shown.CursorVisible() != model.CursorVisible()) out += "cursor shown or hidden ";
  if (model.CursorVisible() && (shown.ScreenCursorColumn() != model.ScreenCursorColumn() ||
                                shown.ScreenCursorRow() != model.ScreenCursorRow()))
    out += "cursor position";
  return out;
}

}  // namespace ct::e2e

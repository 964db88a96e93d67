#include "e2e/vterm_steps.h"

#include <gtest/gtest.h>

namespace ct::e2e {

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

}  // namespace ct::e2e

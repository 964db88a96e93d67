#include "expected_rows.h"

#include "console/utf8.h"

namespace ct::test {

std::string Overlay(const std::string& row, int col, const std::string& text) {
  std::u32string cells = DecodeUtf8(row);
  const std::u32string chars = DecodeUtf8(text);
  const auto from = static_cast<std::size_t>(col - 1);
  if (cells.size() < from + chars.size()) cells.resize(from + chars.size(), U' ');
  cells.replace(from, chars.size(), chars);
  return EncodeUtf8(cells);
}

std::string RowOf(std::initializer_list<std::pair<int, std::string>> parts, int width) {
  std::string row = Spaces(width);
  for (const auto& [col, text] : parts) row = Overlay(row, col, text);
  return row;
}

std::string Row(std::initializer_list<std::pair<int, std::string>> parts) {
  return Trimmed(RowOf(parts));
}

std::string Trimmed(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

std::string Padded(const std::string& utf8) {
  const auto length = static_cast<int>(DecodeUtf8(utf8).size());
  return length >= 80 ? utf8 : utf8 + Spaces(80 - length);
}

std::string Repeat(const std::string& utf8, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += utf8;
  return text;
}

std::string Spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string Rule(int n) {
  return Repeat("─", n);
}

std::string FrameTop(int x1, int x2, int width) {
  return RowOf({{x1, "┌" + Rule(x2 - x1 - 1) + "┐"}}, width);
}

std::string FrameSide(int x1, int x2, const std::string& text, int width) {
  return RowOf({{x1, "│"}, {x1 + 1, text}, {x2, "│"}}, width);
}

std::string FrameBottom(int x1, int x2, int width) {
  return RowOf({{x1, "└" + Rule(x2 - x1 - 1) + "┘"}}, width);
}

std::string DistanceRow(int object, const std::string& distances, int cls) {
  return RowOf({{1, std::to_string(object)}, {8, distances}, {70, std::to_string(cls)}});
}

std::string PausePrompt() {
  return "Для продолжения нажмите любую клавишу...";
}

std::string PausePromptRow() {
  return Spaces(18) + PausePrompt();
}

namespace {

const std::string kHint = " C помощью → или ← укажите режим и нажмите <ENTER>";
const std::string kMenuRow = RowOf({{2, "│"},
                                    {5,
                                     "  Новая задача    Данные    Решение    Оценка качества  "
                                     "  Выход в DOS  "},
                                    {79, "│"}});

}  // namespace

std::vector<std::string> TitleRows() {
  std::vector<std::string> rows(25, RowOf({}));
  rows[4] = FrameTop(10, 70);
  for (int row = 6; row <= 17; ++row) rows[row - 1] = FrameSide(10, 70);
  rows[7] = RowOf({{10, "│"}, {28, "АЛГОРИТМЫ КЛАССИФИКАЦИИ"}, {70, "│"}});
  rows[10] = RowOf({{10, "│"}, {33, "В УСЛОВИЯХ"}, {70, "│"}});
  rows[14] = RowOf({{10, "│"}, {28, "НЕУПРАВЛЯЕМОГО ОБУЧЕНИЯ "}, {70, "│"}});
  rows[17] = FrameBottom(10, 70);
  return rows;
}

std::vector<std::string> MenuRows() {
  std::vector<std::string> rows(25, RowOf({}));
  rows[0] = FrameTop(2, 79);
  rows[1] = kMenuRow;
  rows[2] = FrameBottom(2, 79);
  rows[23] = RowOf({{14, kHint}});
  return rows;
}

std::string DistanceHeading() {
  return RowOf({{1, "Объект"}, {8, "Расстояния до прототипов"}, {70, "Класс"}});
}

std::vector<std::vector<std::string>> MaximinFiveByTwoScreens() {
  std::vector<std::vector<std::string>> screens;
  const std::string heading = DistanceHeading();
  const std::string maximin_heading =
      RowOf({{1, "Класс"}, {7, "Объекты"}, {45, "Самый дальний"}, {60, "Расстояние"}});
  screens.push_back({"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)",
                     "Пороговое расстояние:  4.53", "", heading, RowOf({{8, "  1    2"}}),
                     DistanceRow(1, " 0.00  9.06", 1), DistanceRow(2, " 1.00  9.00", 1),
                     DistanceRow(3, " 8.00  1.41", 2), DistanceRow(4, " 7.21  7.07", 2),
                     DistanceRow(5, " 9.06  0.00", 2)});
  screens.push_back({maximin_heading, RowOf({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
                     RowOf({{1, "2"}, {7, "3 4 5"}, {45, "4"}, {60, " 7.07 *"}}),
                     "Есть превышение порогового расстояния", "Требуется новая классификация"});
  screens.push_back({"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)",
                     "3        (4.00,6.00)", "Пороговое расстояние:  3.89", "", heading,
                     RowOf({{8, "  1    2    3"}}), DistanceRow(1, " 0.00  9.06  7.21", 1),
                     DistanceRow(2, " 1.00  9.00  6.40", 1), DistanceRow(3, " 8.00  1.41  7.21", 2),
                     DistanceRow(4, " 7.21  7.07  0.00", 3),
                     DistanceRow(5, " 9.06  0.00  7.07", 2)});
  screens.push_back({maximin_heading, RowOf({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
                     RowOf({{1, "2"}, {7, "3 5"}, {45, "3"}, {60, " 1.41"}}),
                     RowOf({{1, "3"}, {7, "4"}, {45, "4"}, {60, " 0.00"}}),
                     "Классификация окончательная"});

  return screens;
}

std::vector<int> MenuItemColumns() {
  return {5, 21, 31, 42, 61, 76};
}

}  // namespace ct::test

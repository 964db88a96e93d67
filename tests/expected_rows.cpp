/*
 * Builds the rows of text that tests expect, as UTF-8 strings in which one character stands for
 * one cell. RowOf is the base: it lays parts at columns counted from 1 over a blank row by way of
 * Overlay, and the frame, heading and distance builders hand their pieces to it. TitleRows and
 * MenuRows make whole pictures of 25 rows from one table of words per language. The FiveByTwo
 * functions hold the results of several methods for the same five points, (0,0), (0,1), (8,0),
 * (4,6) and (9,1), written out as literals so that nothing is computed the way the program does
 * it.
 */
#include "expected_rows.h"

#include "console/utf8.h"

namespace ct::test {

// Works on decoded characters, because a frame line or a Cyrillic letter takes several bytes but
// one column. The text replaces what stood there and shifts nothing. `col` must be at least 1.
std::string Overlay(const std::string& row, int col, const std::string& text) {
  std::u32string cells = DecodeUtf8(row);
  const std::u32string chars = DecodeUtf8(text);
  const auto from = static_cast<std::size_t>(col - 1);
  // A text that runs past the end lengthens the row with blanks: "abc" with "xy" at column 3 needs
  // 4 cells and becomes "abxy".
  if (cells.size() < from + chars.size()) cells.resize(from + chars.size(), U' ');
  cells.replace(from, chars.size(), chars);
  return EncodeUtf8(cells);
}

// Parts are laid in the order given, so a later one wins where two overlap. The row is `width`
// characters long unless a part reaches beyond that.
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
  // Cutting by bytes is sound here: in UTF-8 no byte of a longer character equals a space.
  return row;
}

// A text of 80 characters or more comes back whole, not cut.
std::string Padded(const std::string& utf8) {
  const auto length = static_cast<int>(DecodeUtf8(utf8).size());
  return length >= 80 ? utf8 : utf8 + Spaces(80 - length);
}

std::string Repeat(const std::string& utf8, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += utf8;
  return text;
}

// n must not be negative, as the cast would turn it into a huge length; Padded tests its length
// before calling.
std::string Spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string Rule(int n) {
  return Repeat("─", n);
}

// The corners stand at x1 and x2 themselves: for 2 and 79 the rule is 76 long, 78 characters with
// the corners.
std::string FrameTop(int x1, int x2, int width) {
  return RowOf({{x1, "┌" + Rule(x2 - x1 - 1) + "┐"}}, width);
}

// The right border is laid last, so it stays visible at x2 even when the text reaches that far.
std::string FrameSide(int x1, int x2, const std::string& text, int width) {
  return RowOf({{x1, "│"}, {x1 + 1, text}, {x2, "│"}}, width);
}

std::string FrameBottom(int x1, int x2, int width) {
  return RowOf({{x1, "└" + Rule(x2 - x1 - 1) + "┘"}}, width);
}

// The columns 1, 8 and 70 match those of DistanceHeading. The distances come already formatted, as
// their number varies with the prototypes.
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

// The words of the title and of the main menu, written here apart from the program's own
// catalogue, so that a text changed or lost there shows.
struct TitleAndMenu {
  std::string title[3];  // at columns 28, 33 and 28 of rows 8, 11 and 15
  std::string menu;      // the items side by side from the first one's column
  std::string hint;      // from column 14 of row 24
  // Where each of the five items starts and, last, the column just after the menu: 5 + 71 = 76.
  // Neighbours differ by an item's width with its blanks, 21 - 5 = 16 for the first one.
  std::vector<int> columns;
};

// The bar menu starts its items at round(gap / 2) + 5, gap being round((78 - total) / 5) - 1
// and never below 0 for the items' total length: 71 in either language (gap 0).
const TitleAndMenu& WordsOf(Language language) {
  static const TitleAndMenu kRussian{
      {"АЛГОРИТМЫ КЛАССИФИКАЦИИ", "В УСЛОВИЯХ", "НЕУПРАВЛЯЕМОГО ОБУЧЕНИЯ "},
      "  Новая задача    Данные    Решение    Оценка качества    Выход в DOS  ",
      " C помощью → или ← укажите режим и нажмите <ENTER>",
      {5, 21, 31, 42, 61, 76}};
  // The leading blanks of the title lines belong to the text: TitleRows lays both languages at the
  // same columns.
  static const TitleAndMenu kEnglish{
      {"CLASSIFICATION ALGORITHMS", "      FOR ", "  UNSUPERVISED LEARNING "},
      "    New task        Data        Solution        Quality        Exit    ",
      " Use → or ← to choose and press <ENTER>",
      {5, 21, 33, 49, 64, 76}};
  return language == Language::kEnglish ? kEnglish : kRussian;
}

}  // namespace

// rows[i] is screen row i + 1, so the frame spans rows 5 to 18.
std::vector<std::string> TitleRows(Language language) {
  const TitleAndMenu& words = WordsOf(language);
  std::vector<std::string> rows(25, RowOf({}));
  rows[4] = FrameTop(10, 70);
  for (int row = 6; row <= 17; ++row) rows[row - 1] = FrameSide(10, 70);
  // The three title rows replace bare sides made by the loop and therefore have to come after it.
  rows[7] = RowOf({{10, "│"}, {28, words.title[0]}, {70, "│"}});
  rows[10] = RowOf({{10, "│"}, {33, words.title[1]}, {70, "│"}});
  rows[14] = RowOf({{10, "│"}, {28, words.title[2]}, {70, "│"}});
  rows[17] = FrameBottom(10, 70);
  return rows;
}

std::vector<std::string> MenuRows(Language language) {
  const TitleAndMenu& words = WordsOf(language);
  std::vector<std::string> rows(25, RowOf({}));
  rows[0] = FrameTop(2, 79);
  // The menu fills columns 5 to 75, inside borders at 2 and 79.
  rows[1] = RowOf({{2, "│"}, {words.columns.front(), words.menu}, {79, "│"}});
  rows[2] = FrameBottom(2, 79);
  rows[23] = RowOf({{14, words.hint}});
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
  // With two prototypes the threshold is half their distance, 9.06 / 2 = 4.53.
  screens.push_back({"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)",
                     "Пороговое расстояние:  4.53", "", heading, RowOf({{8, "  1    2"}}),
                     DistanceRow(1, " 0.00  9.06", 1), DistanceRow(2, " 1.00  9.00", 1),
                     DistanceRow(3, " 8.00  1.41", 2), DistanceRow(4, " 7.21  7.07", 2),
                     DistanceRow(5, " 9.06  0.00", 2)});
  // The star marks a farthest object beyond the threshold: 7.07 is more than 4.53, so object 4
  // becomes the third prototype in the next screen.
  screens.push_back({maximin_heading, RowOf({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
                     RowOf({{1, "2"}, {7, "3 4 5"}, {45, "4"}, {60, " 7.07 *"}}),
                     "Есть превышение порогового расстояния", "Требуется новая классификация"});
  // The threshold is now half the mean distance between the three prototypes: (9.06 + 7.21 + 7.07)
  // / 3 / 2 = 3.89.
  screens.push_back({"Класс    Прототип", "1        (0.00,0.00)", "2        (9.00,1.00)",
                     "3        (4.00,6.00)", "Пороговое расстояние:  3.89", "", heading,
                     RowOf({{8, "  1    2    3"}}), DistanceRow(1, " 0.00  9.06  7.21", 1),
                     DistanceRow(2, " 1.00  9.00  6.40", 1), DistanceRow(3, " 8.00  1.41  7.21", 2),
                     DistanceRow(4, " 7.21  7.07  0.00", 3),
                     DistanceRow(5, " 9.06  0.00  7.07", 2)});
  // The greatest distance left, 1.41, is below 3.89, so no class is added.
  screens.push_back({maximin_heading, RowOf({{1, "1"}, {7, "1 2"}, {45, "2"}, {60, " 1.00"}}),
                     RowOf({{1, "2"}, {7, "3 5"}, {45, "3"}, {60, " 1.41"}}),
                     RowOf({{1, "3"}, {7, "4"}, {45, "4"}, {60, " 0.00"}}),
                     "Классификация окончательная"});

  return screens;
}

// Object 1 the first prototype, the threshold half its greatest distance (9.06 to object 5);
// objects 3 and 4 are farther than that from every prototype before them and open classes 2
// and 3; object 5 is 1.41 from object 3.
std::vector<std::vector<std::string>> ThresholdFiveByTwoScreens() {
  const std::string threshold = "Пороговое расстояние:  4.53";
  // The class number stands in column 70, so the mark follows it after one blank.
  const auto opened = [](const std::string& row) { return Overlay(row, 72, "новый"); };
  return {
      {threshold, "", DistanceHeading(), "", DistanceRow(1, " 0.00", 1), DistanceRow(2, " 1.00", 1),
       opened(DistanceRow(3, " 8.00", 2)), opened(DistanceRow(4, " 7.21  7.21", 3)),
       DistanceRow(5, " 9.06  1.41  7.07", 2)},
      {"Класс Объекты", RowOf({{1, "1"}, {7, "1 2"}}), RowOf({{1, "2"}, {7, "3 5"}}),
       RowOf({{1, "3"}, {7, "4"}}), "", threshold},
  };
}

std::vector<std::vector<std::string>> KMeansFiveByTwoScreens() {
  const std::string heading = DistanceHeading();
  const std::string kmeans_heading = RowOf({{1, "Класс"}, {7, "Объекты"}, {40, "Прототип"}});
  // The prototypes are the means of their objects: for 1, 2 and 4 that is (0 + 0 + 4) / 3 = 1.33
  // and (0 + 1 + 6) / 3 = 2.33. Both passes share these rows, since the second gives the same
  // partition and thereby ends the run.
  const std::string partition[] = {RowOf({{1, "1"}, {7, "1 2 4"}, {40, "(1.33,2.33)"}}),
                                   RowOf({{1, "2"}, {7, "3 5"}, {40, "(8.50,0.50)"}})};
  return {
      {"Введите количество классов (2 -5): 2", "Вводите номера объектов - исходных прототипов",
       "Класс 1: 1", "Класс 2: 3", "Исходные прототипы", "Класс    Прототип",
       "1        (0.00, 0.00)", "2        (8.00, 0.00)"},
      {heading, RowOf({{8, "  1    2"}}), DistanceRow(1, " 0.00  8.00", 1),
       DistanceRow(2, " 1.00  8.06", 1), DistanceRow(3, " 8.00  0.00", 2),
       DistanceRow(4, " 7.21  7.21", 1), DistanceRow(5, " 9.06  1.41", 2)},
      {kmeans_heading, partition[0], partition[1], "Получены новые прототипы",
       "Требуется новая классификация"},
      {heading, RowOf({{8, "  1    2"}}), DistanceRow(1, " 2.69  8.51", 1),
       DistanceRow(2, " 1.89  8.51", 1), DistanceRow(3, " 7.06  0.71", 2),
       DistanceRow(4, " 4.53  7.11", 1), DistanceRow(5, " 7.78  0.71", 2)},
      {kmeans_heading, partition[0], partition[1], "Классификация окончательная"},
  };
}

// D = 64.428/10; the sequence 1 2 4 3 5; the drop of 0.968 after object 2 opens class 2.
std::vector<std::string> SpectrumFiveByTwoRows() {
  // A is a third of D, 6.44 / 3 = 2.15. After the leading 1, each value fits the mean of 1 / (1 +
  // A * d^P) over the objects before it: object 2, at distance 1, gives 1 / 3.148 = 0.3177. The
  // deltas are relative drops from the second value on, (0.31770 - 0.01005) / 0.31770 = 0.968, so
  // five values give three.
  return {
      "Ср.расстояние :  6.44",
      "A= 2.15 P=   2",
      "Последовательность элементов:",
      " 1   2   4   3   5",
      "",
      "Значение потенциальной функции:",
      "1.00000 0.31770 0.01005 0.00774 0.05236",
      "",
      "Последовательность дельта :",
      "0.96836 0.23033 -5.76753",
      "",
      "Класс Объекты",
      "1     1 2",
      "2     3 4 5",
  };
}

std::vector<std::string> SpectrumQualityRows() {
  // The last two rows follow from J1 and J2: 0.16847 - 0.00763 = 0.16084, shown as 0.161, and
  // 0.16084 / 0.17610 = 0.913.
  return {
      "Ср.расстояние :  6.44",
      "A= 2.15 P=   2",
      "",
      "Средняя мера близости между векторами внутри класса J1=0.16847",
      "",
      "Мера близости между классами J2=0.00763",
      "",
      "Критерий качества J=J1-J2=0.161",
      "",
      "Критерий качества J=(J1-J2)/(J1+J2)=0.913",
  };
}

// The sixth value is the end of the menu and not an item, so a loop over the items has to stop
// before it.
std::vector<int> MenuItemColumns(Language language) {
  return WordsOf(language).columns;
}

}  // namespace ct::test

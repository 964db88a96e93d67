// Prints the screens that the browser test (browser_test.py) expects, as one JSON object: the
// title and the main menu (25 rows each), the threshold, maximin and K-means runs on the 5 x 2
// example and Spectrum's screen on it followed by the quality screen (each paused screen's rows
// from row 1), the pause prompt's row and the columns of the main menu's items; under "en" the
// title, the menu and its columns of the English edition. They are the same expected rows as the
// terminal's end-to-end roads, so that both front ends are held to one picture of each screen.
#include <cstdio>
#include <string>
#include <vector>

#include "expected_rows.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string List(const std::vector<std::string>& items, const std::string& between) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," + between : "") + items[i];
  return out + "]";
}

std::string Rows(const std::vector<std::string>& rows) {
  std::vector<std::string> quoted;
  for (const std::string& row : rows) quoted.push_back(Quoted(row));
  return List(quoted, "\n  ");
}

// Paused screens, each its rows from row 1.
std::string Screens(const std::vector<std::vector<std::string>>& screens) {
  std::vector<std::string> listed;
  for (const std::vector<std::string>& screen : screens) listed.push_back(Rows(screen));
  return List(listed, "\n");
}

// The fields as one JSON object.
std::string Object(const std::vector<std::string>& fields) {
  std::string json = List(fields, "\n");  // [...]: the object's braces in their place
  json.front() = '{';
  json.back() = '}';
  return json;
}

// The title, the main menu and the columns of its items in `language`.
std::vector<std::string> TitleAndMenu(ct::Language language) {
  std::vector<std::string> columns;
  for (int column : ct::test::MenuItemColumns(language)) columns.push_back(std::to_string(column));
  return {
      "\"title\": " + Rows(ct::test::TitleRows(language)),
      "\"menu\": " + Rows(ct::test::MenuRows(language)),
      "\"menu_item_columns\": " + List(columns, " "),
  };
}

}  // namespace

int main() {
  std::vector<std::string> fields = TitleAndMenu(ct::Language::kRussian);
  fields.push_back("\"maximin_5x2\": " + Screens(ct::test::MaximinFiveByTwoScreens()));
  fields.push_back("\"threshold_5x2\": " + Screens(ct::test::ThresholdFiveByTwoScreens()));
  fields.push_back("\"kmeans_5x2\": " + Screens(ct::test::KMeansFiveByTwoScreens()));
  fields.push_back("\"spectrum_5x2\": " +
                   Screens({ct::test::SpectrumFiveByTwoRows(), ct::test::SpectrumQualityRows()}));
  fields.push_back("\"pause_prompt_row\": " + Quoted(ct::test::PausePromptRow()));
  fields.push_back("\"en\": " + Object(TitleAndMenu(ct::Language::kEnglish)));
  std::printf("%s\n", Object(fields).c_str());
  return 0;
}

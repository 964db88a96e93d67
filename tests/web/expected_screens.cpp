// Prints the screens that the browser test (browser_test.py) expects, as one JSON object of
// named lists of 25 rows, with the columns of the main menu's items: the same expected rows as the
// terminal's end-to-end roads, so that both front ends are held to one picture of each screen.
#include <cstdio>
#include <string>
#include <utility>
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

}  // namespace

int main() {
  const std::vector<std::pair<std::string, std::vector<std::string>>> screens = {
      {"title", ct::test::TitleRows()},
      {"menu", ct::test::MenuRows()},
  };
  std::string json = "{";
  for (const auto& [name, rows] : screens) {
    if (json.size() > 1) json += ",";
    json += "\n" + Quoted(name) + ": [";
    for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? ",\n  " : "\n  ") + Quoted(rows[i]);
    json += "]";
  }
  json += ",\n\"menu_item_columns\": [";
  const std::vector<int> columns = ct::test::MenuItemColumns();
  for (std::size_t i = 0; i < columns.size(); ++i)
    json += (i ? ", " : "") + std::to_string(columns[i]);
  std::printf("%s]\n}\n", json.c_str());
  return 0;
}

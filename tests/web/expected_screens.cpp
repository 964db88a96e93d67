// Prints the screens that the browser test (browser_test.py) expects, as one JSON object of
// named lists of 25 rows: the same expected rows as the terminal's end-to-end roads, so that
// both front ends are held to one picture of each screen.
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
  std::printf("%s\n}\n", json.c_str());
  return 0;
}

// Prints the two tables that the documents list, as JSON on standard output: the languages
// of the books (their codes and English names, the default first as the programs take it)
// and the algorithms (their report names and English titles). The test of the documents
// (lists_test.py) holds the man pages, the help texts, the package description and the
// README to them.
#include <cstdio>
#include <string>
#include <string_view>

#include "algorithms/algorithm_table.h"
#include "texts/texts.h"

namespace {

// The texts printed here are names and titles of the books: no quote or backslash in them.
std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

int main() {
  std::string out = "{\"languages\": [";
  for (ct::Language language : ct::kLanguages) {
    if (language != ct::kLanguages.front()) out += ", ";
    const ct::TextBook& book = ct::TextsOf(language);
    out += "{\"code\": " + Quoted(book.Code()) + ", \"name\": " + Quoted(book.Name()) + "}";
  }
  const ct::TextBook& english = ct::TextsOf(ct::Language::kEnglish);
  out += "], \"algorithms\": [";
  for (const ct::AlgorithmEntry& entry : ct::kAlgorithms) {
    if (&entry != &ct::kAlgorithms.front()) out += ", ";
    out += "{\"name\": " + Quoted(entry.report_name) +
           ", \"title\": " + Quoted(ct::AlgorithmTitle(english, entry)) + "}";
  }
  out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

/*
 * Turns a language's number into its book through a table of functions, and builds on that one
 * lookup the search by code and the joined lists that usage lines show.
 */
#include "texts/texts.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "texts/texts_en.h"
#include "texts/texts_ru.h"

namespace ct {

namespace {

// The book of each Language, in its order: the one table of the books.
constexpr const TextBook& (*kBooks[])() = {&RussianTexts, &EnglishTexts};
static_assert(std::size(kBooks) == kLanguageCount, "one book for each Language, in its order");

}  // namespace

const TextBook& TextsOf(Language language) {
  // No range check: kCount is not a language and would index past the table.
  return kBooks[static_cast<std::size_t>(language)]();
}

std::string_view LanguageCode(Language language) {
  return TextsOf(language).Code();
}

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (Language language : kLanguages)
    if (LanguageCode(language) == code) return language;
  return std::nullopt;
}

std::string JoinedList(std::span<const std::string_view> items, std::string_view between,
                       std::string_view last) {
  std::string list;
  for (std::size_t k = 0; k < items.size(); ++k) {
    // With three items, k=1 adds `between` and k=2 adds `last`; a single item gets neither.
    if (k > 0) list += k + 1 == items.size() ? last : between;
    list += items[k];
  }
  return list;
}

std::string OptionLine(std::string_view option, std::size_t width, std::string_view description) {
  std::string line(option);
  // At width 10, 6 bytes are padded to 10, but 9 grow to 11; bytes are counted, not columns.
  line.resize(std::max(line.size() + 2, width), ' ');
  return line + std::string(description);
}

std::string LanguageCodes(std::string_view between, std::string_view last) {
  std::vector<std::string_view> codes;
  for (Language language : kLanguages) codes.push_back(LanguageCode(language));
  return JoinedList(codes, between, last);
}

}  // namespace ct

// What screen tests read off a screen (a console's, or a picture of one): whole rows of text
// and colour, and the whole screen printed for a failure message.
#pragma once

#include <string>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"
#include "expected_rows.h"

namespace ct::test {

// Row `row` (1..25) as 80 characters of UTF-8.
std::string RowText(const Screen& screen, int row);
// The row with trailing blanks removed.
std::string RowTrimmed(const Screen& screen, int row);
// One hexadecimal digit per cell: the text colour, or the background.
std::string RowForeground(const Screen& screen, int row);
std::string RowBackground(const Screen& screen, int row);
// All 25 rows between rules, with the cursor position: for failure messages.
std::string Dump(const Screen& screen);
// The rows 1..25, trimmed, for comparing a whole screen at once.
std::vector<std::string> TrimmedRows(const Screen& screen);

// Key sequences of the two-code form.
inline std::vector<int> Ext(int scan) {
  return {kExtended, scan};
}
const std::vector<int> kUp = {kExtended, kScanUp};
const std::vector<int> kDown = {kExtended, kScanDown};
const std::vector<int> kLeft = {kExtended, kScanLeft};
const std::vector<int> kRight = {kExtended, kScanRight};
const std::vector<int> kDelete = {kExtended, kScanDelete};
// Key sequences one after another.
std::vector<int> Keys(std::initializer_list<std::vector<int>> parts);
// The keys that typing a UTF-8 text gives: one code point a key.
std::vector<int> TextKeys(const std::string& utf8);

}  // namespace ct::test

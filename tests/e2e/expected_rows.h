// Expected rows of a real terminal, built from what stands at which column, so that a test
// shows the screen it expects and compares whole rows.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace ct::e2e {

// A row of `width` blanks with each text placed at its column (from 1).
std::string RowOf(std::initializer_list<std::pair<int, std::string>> parts, int width = 80);
// `count` copies of one character.
std::string Repeat(const std::string& utf8, int count);

// The rows of the frame from (x1, y1) to (x2, y2): its top, a side row, its bottom.
std::string FrameTop(int x1, int x2, int width = 80);
std::string FrameBottom(int x1, int x2, int width = 80);

}  // namespace ct::e2e

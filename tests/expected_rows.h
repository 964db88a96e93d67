// Expected screen rows, built from what stands at which column, so that a test shows the
// screen it expects and compares whole rows. Columns count characters (from 1), not bytes.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "texts/texts.h"

namespace ct::test {

// `row` with `text` written over it from column `col`; a text that runs past the row's end
// lengthens it, with blanks in any gap.
std::string Overlay(const std::string& row, int col, const std::string& text);
// A row of `width` blanks with each text placed at its column; later texts overwrite earlier
// ones, as on the screen.
std::string RowOf(std::initializer_list<std::pair<int, std::string>> parts, int width = 80);
// The same row with its trailing blanks removed, as whole-screen comparisons read rows.
std::string Row(std::initializer_list<std::pair<int, std::string>> parts);
// `row` without its trailing blanks.
std::string Trimmed(std::string row);
// The text padded with blanks to 80 characters.
std::string Padded(const std::string& utf8);

// `count` copies of one text; n blanks; a rule of n "─".
std::string Repeat(const std::string& utf8, int count);
std::string Spaces(int n);
std::string Rule(int n);

// The rows of the frame from column x1 to column x2: its top, a side row with `text` from
// the column after the left side, its bottom.
std::string FrameTop(int x1, int x2, int width = 80);
std::string FrameSide(int x1, int x2, const std::string& text = "", int width = 80);
std::string FrameBottom(int x1, int x2, int width = 80);

// The pause prompt, written here once for every test that expects it, and its row as the
// tests read it: the prompt from column 19, with the blanks before it.
std::string PausePrompt();
std::string PausePromptRow();

// A row of a table of distances to the prototypes: the object, its distances from column 8,
// its class at column 70.
std::string DistanceRow(int object, const std::string& distances, int cls);

// Whole screens of the program as every front end must show them, 25 rows of 80 characters:
// the title, and the main menu as it first stands, in either language.
std::vector<std::string> TitleRows(Language language = Language::kRussian);
std::vector<std::string> MenuRows(Language language = Language::kRussian);
// Where the main menu's items begin on row 2, and where the last one ends (the column after
// it): an item is lit from its column to the next one's.
std::vector<int> MenuItemColumns(Language language = Language::kRussian);

// The heading of a table of distances to the prototypes.
std::string DistanceHeading();
// The screens of maximin on examples/objects-5x2.txt, each at its pause, from row 1 (the rows
// below them blank), to "Классификация окончательная". The figures were worked out with a
// separate python computation of the algorithm.
std::vector<std::vector<std::string>> MaximinFiveByTwoScreens();
// The screens of the threshold algorithm on the same example, each at its pause, from row 1:
// the distances to the prototypes as each object came, then the classes.
std::vector<std::vector<std::string>> ThresholdFiveByTwoScreens();
// The screens of K-means on the same example with 2 classes from objects 1 and 3, each at its
// pause, from the prompts typed to "Классификация окончательная".
std::vector<std::vector<std::string>> KMeansFiveByTwoScreens();
// Spectrum's one screen on the same example, and the quality screen of its partition
// {1 2} {3 4 5}, from row 1; the figures from a separate python computation of the formulas.
std::vector<std::string> SpectrumFiveByTwoRows();
std::vector<std::string> SpectrumQualityRows();

}  // namespace ct::test

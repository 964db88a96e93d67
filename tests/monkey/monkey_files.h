// The data files of the key monkey: drawn at random from a seed, written into the current
// folder, and known value by value, so that what the loader makes of them can be checked
// against what was written.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "measures/types.h"

namespace ct::monkey {

// One run of characters of a file, as the file was written.
struct WrittenValue {
  bool number = true;  // false: a value that must stop the loading (106)
  Real value = 0;      // the number's value, as strtod reads its text
};

struct MonkeyFile {
  std::string name;
  int N = 0;  // the shape the values were drawn for: 2..50 x 2..25
  int M = 0;
  std::string bytes;
  std::vector<WrittenValue> values;  // in file order, up to the end of its text
};

// What the loader must make of a file when N and M are typed for it: the first of the N x M
// values that stops it (from 1; 0 when none does), else the values of the cells, object
// after object, 0 where the text has ended.
struct LoadExpectation {
  int stop_at = 0;
  std::vector<Real> cells;
};
LoadExpectation Expect(const MonkeyFile& file, int N, int M);

// `count` files named d1.txt, d2.txt, ...: shapes and values from a few distributions (small
// integers with many ties, decimals, all objects equal, all zero, negatives, magnitudes up
// to 1.7E38, down to 1E-320, clusters), laid out in several ways, some of them hostile (a value
// that is no number or out of range, Ctrl-Z, control bytes, CR LF, runs longer than 64 characters,
// too few or too many values).
std::vector<MonkeyFile> DrawFiles(std::mt19937_64& rng, int count);
// Writes the files into the current folder; false when one cannot be written.
bool WriteFiles(const std::vector<MonkeyFile>& files);

}  // namespace ct::monkey

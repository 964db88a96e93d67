/*
 * Opens the named file and fills a zeroed table through the shared data reader; a name that cannot
 * be opened ends in TaskFileUnopened before any value is read.
 */
#include "report/task_file.h"

#include <cstring>

#include "console/utf8.h"
#include "input/data_file.h"

namespace ct {

FeatureTable ReadTaskFile(const TextBook& texts, const std::string& name, int N, int M) {
  if (name.empty()) throw TaskFileUnopened{"FILE is an empty name"};
  DataFile file;
  if (!file.Open(name)) {
    // An error number of 0 marks a refusal without a system error.
    const std::string why = file.Error() != 0 ? std::strerror(file.Error()) : "not a regular file";
    throw TaskFileUnopened{"cannot open '" + Printable(name) + "': " + why};
  }
  FeatureTable table{};
  ReadDataValues(texts, file, name, N, M, table);
  return table;
}

}  // namespace ct

// A JSON value built in memory and written out: objects keep their members in the order
// they were added; arrays of plain values and short flat objects stand on one line,
// everything else is indented.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "measures/types.h"

namespace ct {

class Json {
 public:
  Json() = default;  // null
  // Made once, in json.cpp, rather than at every place that builds a value: a run's JSON
  // builds hundreds, and the page carries the code of each place.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();
  static Json Bool(bool value);
  static Json Number(Real value);  // a value that is not finite has no JSON form: null
  static Json Int(long long value);
  static Json String(std::string_view utf8);
  static Json Array();
  static Json Object();

  // Adds to an array, or a member to an object; both return *this for chaining.
  Json& Push(Json value);
  Json& Set(std::string_view key, Json value);

  // The whole value, indented by two blanks a level, ending with a line end.
  std::string Text() const;

 private:
  enum class Kind { kNull, kBool, kNumber, kInt, kString, kArray, kObject };
  bool Plain() const { return kind_ != Kind::kArray && kind_ != Kind::kObject; }
  void Write(std::string& out, int indent) const;
  // The object on one line when all its members are plain values or arrays of them and the
  // line stays short; otherwise empty.
  std::string OneLine() const;

  Kind kind_ = Kind::kNull;
  bool bool_ = false;
  Real number_ = 0;
  long long int_ = 0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

// An array of numbers, or of whole numbers.
Json NumberArray(const std::vector<Real>& values);
Json IntArray(const std::vector<int>& values);

}  // namespace ct

#include "report/json.h"

#include <algorithm>
#include <cmath>

#include "console/decimal_text.h"

namespace ct {

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Bool(bool value) {
  Json j;
  j.kind_ = Kind::kBool;
  j.bool_ = value;
  return j;
}

Json Json::Number(Real value) {
  Json j;
  if (!std::isfinite(value)) return j;
  j.kind_ = Kind::kNumber;
  j.number_ = value;
  return j;
}

Json Json::Int(long long value) {
  Json j;
  j.kind_ = Kind::kInt;
  j.int_ = value;
  return j;
}

Json Json::String(std::string_view utf8) {
  Json j;
  j.kind_ = Kind::kString;
  j.string_ = utf8;
  return j;
}

Json Json::Array() {
  Json j;
  j.kind_ = Kind::kArray;
  return j;
}

Json Json::Object() {
  Json j;
  j.kind_ = Kind::kObject;
  return j;
}

Json& Json::Push(Json value) {
  items_.push_back(std::move(value));
  return *this;
}

Json& Json::Set(std::string_view key, Json value) {
  members_.emplace_back(std::string(key), std::move(value));
  return *this;
}

namespace {

void WriteString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// The shortest text that reads back as the same double, in whichever of the fixed and the
// exponent form is shorter: 9 rather than 9.0, 1e+05 rather than 100000. nlohmann-json
// writes a whole double with ".0" and fmt's "{}" keeps the fixed form up to 1e16, so
// neither would write the figures that the README shows; nor has nlohmann-json a layout
// that keeps short flat objects and arrays of numbers on one line.
void WriteNumber(std::string& out, Real value) {
  out += ShortestDigits(value);
}

}  // namespace

void Json::Write(std::string& out, int indent) const {
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  switch (kind_) {
    case Kind::kNull:
      out += "null";
      return;
    case Kind::kBool:
      out += bool_ ? "true" : "false";
      return;
    case Kind::kNumber:
      WriteNumber(out, number_);
      return;
    case Kind::kInt:
      out += std::to_string(int_);
      return;
    case Kind::kString:
      WriteString(out, string_);
      return;
    case Kind::kArray: {
      bool plain = true;
      for (const Json& item : items_) plain = plain && item.Plain();
      out += '[';
      for (std::size_t k = 0; k < items_.size(); ++k) {
        if (k > 0) out += plain ? ", " : ",";
        if (!plain) out += "\n" + inner;
        items_[k].Write(out, indent + 2);
      }
      if (!plain && !items_.empty())
        out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
      out += ']';
      return;
    }
    case Kind::kObject: {
      // A small flat object, such as one object's row of a pass, reads best on one line.
      if (const std::string line = OneLine(); !line.empty()) {
        out += line;
        return;
      }
      out += '{';
      for (std::size_t k = 0; k < members_.size(); ++k) {
        if (k > 0) out += ',';
        out += "\n" + inner;
        WriteString(out, members_[k].first);
        out += ": ";
        members_[k].second.Write(out, indent + 2);
      }
      if (!members_.empty()) out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
      out += '}';
      return;
    }
  }
}

std::string Json::OneLine() const {
  constexpr std::size_t kMaxLine = 90;
  std::string line = "{";
  for (const auto& [key, value] : members_) {
    const bool flat = value.Plain() || (value.kind_ == Kind::kArray &&
                                        std::all_of(value.items_.begin(), value.items_.end(),
                                                    [](const Json& item) { return item.Plain(); }));
    if (!flat) return "";
    if (line.size() > 1) line += ", ";
    WriteString(line, key);
    line += ": ";
    value.Write(line, 0);
    if (line.size() > kMaxLine) return "";
  }
  return line + "}";
}

std::string Json::Text() const {
  std::string out;
  Write(out, 0);
  out += '\n';
  return out;
}

Json NumberArray(const std::vector<Real>& values) {
  Json array = Json::Array();
  for (Real v : values) array.Push(Json::Number(v));
  return array;
}

Json IntArray(const std::vector<int>& values) {
  Json array = Json::Array();
  for (int v : values) array.Push(Json::Int(v));
  return array;
}

}  // namespace ct

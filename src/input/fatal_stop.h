// The one fatal stop of the program: reading the data file failed. It carries the exit code
// and a one-line message; only main() catches it, after the terminal has been restored.
#pragma once

#include <stdexcept>
#include <string>

namespace ct {

constexpr int kInvalidNumericFormat = 106;
constexpr int kReadFailure = 100;

class FatalStop : public std::runtime_error {
 public:
  FatalStop(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace ct

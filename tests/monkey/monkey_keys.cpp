#include "monkey/monkey_keys.h"

#include <cstdio>

#include "console/keys.h"
#include "monkey/invariant_checker.h"
#include "terminal_input.h"

namespace ct::monkey {

namespace {

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The text before the cursor on its row, the frame's side and leading blanks aside, when the
// cursor stands in an empty field right after it; empty otherwise.
std::string PromptAtEmptyField(const Console& con) {
  const int col = con.ScreenCursorColumn();
  const int row = con.ScreenCursorRow();
  if (col < 3 || con.CellAt(col, row).ch != U' ' || con.CellAt(col - 1, row).ch != U' ') return "";
  const std::string before = CellsText(con, row, 1, col - 1);
  const std::size_t start = before.find_first_not_of(" │");
  return start == std::string::npos ? "" : before.substr(start);
}

bool Prompts(const std::string& prompt, const std::string& start, const std::string& last) {
  return StartsWith(prompt, start) && EndsWith(prompt, last);
}

enum class Kind {
  kLeftRight,
  kUpDown,
  kEnter,
  kEsc,
  kDigit,
  kYesNo,
  kBackspace,
  kDelete,
  kOtherExtended,
  kSignOrPoint,
  kSpace,
  kScanLetter,
  kPrintable,
  kCyrillic,
  kControl,
  kAnyCharacter,
  kAltKey,
  kTerminalBytes,
};

// What a terminal sends for keys and more, as the pieces of random input: Alt with a key,
// the escape sequences of keys (known, modified and unknown), two Escs, reports that are no
// keys, and UTF-8 whole, cut short and invalid.
const char* const kTerminalPieces[] = {
    "\033",
    "\033[",
    "\033O",
    "\033\033",
    "\033[1;",
    "\033[27;",
    "\033[?",
    "\033[<",
    "~",
    "u",
    "A",
    "P",
    "Z",
    "H",
    "F",
    "3",
    "5",
    "9",
    "24",
    "53",
    ";",
    "a",
    "1",
    "-",
    "\r",
    "\t",
    "\177",
    "й",
    "\320",
    "\377",
    "\200",
    "\342\202",
    "\355\240\200",
    "\302\205",
    "\360\237\230\200",
};

}  // namespace

bool RandomKeys::Chance(double p) {
  return std::bernoulli_distribution(p)(rng_);
}

int RandomKeys::Uniform(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

std::optional<int> RandomKeys::Next(const Console& con, const SharedState& state) {
  // Terminal input may decode to no key at all: plan again until there is one.
  while (planned_.empty()) Plan(con, state);
  const int key = planned_.front();
  planned_.pop_front();
  return key;
}

void RandomKeys::Answer(const std::string& text) {
  for (char ch : text) planned_.push_back(static_cast<unsigned char>(ch));
  planned_.push_back(kEnter);
}

void RandomKeys::Plan(const Console& con, const SharedState& state) {
  const int N = state.ObjectCount;
  const auto count = [&](int right, int wrong_high) {
    return std::to_string(Chance(0.85) ? right : Uniform(0, wrong_high));
  };
  const std::string prompt = PromptAtEmptyField(con);
  if (Prompts(prompt, "Введите количество объектов (2 -", "):") && Chance(0.7)) {
    target_ = static_cast<std::size_t>(Uniform(0, static_cast<int>(files_.size()) - 1));
    Answer(count(files_[target_].N, 60));
  } else if (Prompts(prompt, "Введите количество признаков (2 -", "):") && Chance(0.7)) {
    Answer(count(files_[target_].M, 30));
  } else if (Prompts(prompt, "Введите имя файла :", ":") && Chance(0.9)) {
    const double pick = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (pick < 0.8) {
      Answer(files_[target_].name);
    } else if (pick < 0.86) {
      Answer(files_[static_cast<std::size_t>(Uniform(0, int(files_.size()) - 1))].name);
    } else if (pick < 0.9) {
      Answer("nofile.txt");
    } else if (pick < 0.93) {
      Answer(".");  // a folder: no data file
    } else if (pick < 0.96) {
      Answer("");
    } else {
      Answer(std::string(static_cast<std::size_t>(Uniform(100, 140)), 'x'));
    }
  } else if (TextAt(con, 24, 13, U"Вы хотите закончить работу (Y/N) ?") && Chance(0.8)) {
    // Most exit questions are answered no, so that a run goes deep before it ends.
    planned_.push_back(Chance(0.5) ? 'n' : kEsc);
  } else if (N >= 2 && Prompts(prompt, "Введите количество классов (2 -", "):") && Chance(0.7)) {
    Answer(std::to_string(Chance(0.85) ? Uniform(2, N) : Uniform(0, 60)));
  } else if (N >= 2 && Prompts(prompt, "Класс ", ":") && Chance(0.7)) {
    Answer(std::to_string(Chance(0.85) ? Uniform(1, N) : Uniform(0, 60)));
  } else {
    RandomKey();
  }
}

void RandomKeys::RandomKey() {
  // Percent weights, in the order of Kind.
  static const std::discrete_distribution<int>::param_type kWeights(
      {14, 10, 13, 5, 13, 10, 5, 3, 4, 4, 3, 3, 5, 2, 2, 2, 1, 1});
  // F1..F10, Home, PgUp, End, PgDn, Ins, Shift-Tab, F11, F12, and the keys with Shift, Ctrl
  // or Alt: the F keys, the grey keys, Alt-Esc, Alt-Backspace, Alt-Enter, Alt-Tab.
  static const int kOtherScans[] = {59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  71,  73,
                                    79,  81,  82,  15,  133, 134, 84,  93,  94,  103, 104, 113,
                                    135, 136, 137, 138, 139, 140, 115, 116, 117, 118, 119, 132,
                                    141, 145, 146, 147, 148, 151, 152, 153, 155, 157, 159, 160,
                                    161, 162, 163, 1,   14,  28,  165, 76,  143, 3};
  // What Alt gives with the keys of the main block: digits, letters and the rest.
  static const int kAltScans[] = {120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131,
                                  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,
                                  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
                                  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53};
  std::discrete_distribution<int> kinds(kWeights);
  const auto push_extended = [&](int scan) {
    planned_.push_back(kExtended);
    planned_.push_back(scan);
  };
  switch (static_cast<Kind>(kinds(rng_))) {
    case Kind::kLeftRight:
      push_extended(Chance(0.5) ? kScanLeft : kScanRight);
      break;
    case Kind::kUpDown:
      push_extended(Chance(0.5) ? kScanUp : kScanDown);
      break;
    case Kind::kEnter:
      planned_.push_back(kEnter);
      break;
    case Kind::kEsc:
      planned_.push_back(kEsc);
      break;
    case Kind::kDigit:
      planned_.push_back('0' + Uniform(0, 9));
      break;
    case Kind::kYesNo:
      planned_.push_back("YNyn"[Uniform(0, 3)]);
      break;
    case Kind::kBackspace:
      planned_.push_back(kBackspace);
      break;
    case Kind::kDelete:
      push_extended(kScanDelete);
      break;
    case Kind::kOtherExtended:
      push_extended(Chance(0.7) ? kOtherScans[Uniform(0, std::size(kOtherScans) - 1)]
                                : Uniform(1, 255));
      break;
    case Kind::kSignOrPoint:
      planned_.push_back(Chance(0.5) ? '-' : '.');
      break;
    case Kind::kSpace:
      planned_.push_back(' ');
      break;
    case Kind::kScanLetter:  // the letters that share the arrows' and Delete's scan codes
      planned_.push_back("HKMPS"[Uniform(0, 4)]);
      break;
    case Kind::kPrintable:
      planned_.push_back(Uniform(33, 126));
      break;
    case Kind::kCyrillic:
      planned_.push_back(Uniform(0x410, 0x44F));
      break;
    case Kind::kControl:
      planned_.push_back(Uniform(1, 31));
      break;
    case Kind::kAnyCharacter:
      planned_.push_back(Uniform(0x80, 0x10FFFF));
      break;
    case Kind::kAltKey:
      push_extended(kAltScans[Uniform(0, std::size(kAltScans) - 1)]);
      break;
    case Kind::kTerminalBytes: {
      // A few pieces run together, through the terminal's own decoding of keys.
      std::string bytes;
      for (int times = Uniform(1, 4); times > 0; --times)
        bytes += kTerminalPieces[Uniform(0, std::size(kTerminalPieces) - 1)];
      for (int code : test::DecodeAll(test::Bytes(bytes))) planned_.push_back(code);
      break;
    }
  }
}

std::string KeyNames(const std::vector<int>& keys) {
  static const struct {
    int scan;
    const char* name;
  } kScans[] = {{kScanUp, "Up"},       {kScanDown, "Down"},          {kScanLeft, "Left"},
                {kScanRight, "Right"}, {kScanDelete, "Delete"},      {kScanHome, "Home"},
                {kScanEnd, "End"},     {kScanPageUp, "PgUp"},        {kScanPageDown, "PgDn"},
                {kScanInsert, "Ins"},  {kScanShiftTab, "Shift-Tab"}, {kScanF11, "F11"},
                {kScanF12, "F12"}};
  std::string out;
  std::string text;
  const auto add = [&](const std::string& name) {
    if (!text.empty()) {
      out += (out.empty() ? "\"" : " \"") + text + "\"";
      text.clear();
    }
    if (!name.empty()) out += (out.empty() ? "" : " ") + name;
  };
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const int key = keys[k];
    if (key == kExtended && k + 1 < keys.size()) {
      const int scan = keys[++k];
      std::string name = "Ext" + std::to_string(scan);
      for (const auto& s : kScans)
        if (s.scan == scan) name = s.name;
      if (scan >= kScanF1 && scan < kScanF1 + 10) name = "F" + std::to_string(scan - kScanF1 + 1);
      add(name);
    } else if (key > ' ' && key < 127 && key != '"') {
      text.push_back(static_cast<char>(key));
    } else if (key == kEnter) {
      add("Enter");
    } else if (key == kEsc) {
      add("Esc");
    } else if (key == kBackspace) {
      add("Backspace");
    } else if (key == ' ') {
      add("Space");
    } else {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(key));
      add(name);
    }
  }
  add("");
  return out;
}

}  // namespace ct::monkey

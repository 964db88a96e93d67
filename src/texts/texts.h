// The book of texts: every text that a screen shows, named once, with one table per
// language. Screens look a text up by its name in the book of the console's language, so
// a translation fills one more table and touches no screen. A text keeps the blanks it
// stands with on the screen wherever those blanks are part of what the screen shows (the
// menu items, the framed messages); where a text is placed at a column, the screen places
// it and the text has no blanks to do so.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ct {

// One language for each book, in the order of the table of books (texts.cpp), which is
// checked to hold one book for each at compile time. A book names its own language on the
// command line, so a book added to the table is taken by --lang, and listed by the usage
// lines and help texts, without a change to either program's options.
enum class Language {
  kRussian,
  kEnglish,
  kCount  // not a language: the number of languages
};
inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(Language::kCount);
// Every language that has a book, so that a check of the books reaches each one.
inline constexpr std::array<Language, kLanguageCount> kLanguages = [] {
  std::array<Language, kLanguageCount> languages{};
  for (std::size_t k = 0; k < kLanguageCount; ++k) languages[k] = static_cast<Language>(k);
  return languages;
}();

// The names of the texts, grouped by the screen that shows them. Pieces that a screen
// writes around a number or a name are named for where they stand ("...Before",
// "...After").
enum class Text {
  // The title screen and the pause.
  kTitleLine1,
  kTitleLine2,
  kTitleLine3,
  kPausePrompt,

  // The main menu, its refusals and the exit question.
  kMenuNewTask,
  kMenuData,
  kMenuSolution,
  kMenuQuality,
  kMenuExit,
  kNoDataMessage,
  kChooseAlgorithmMessage,
  kExitQuestion,

  // The hint lines of the two menus: before the forward arrow, between the arrows, after
  // the back arrow; and the window menu's way out.
  kMenuHintBefore,
  kMenuHintBetween,
  kMenuHintAfter,
  kWindowMenuEscHint,

  // The algorithm menu: one item for each algorithm.
  kThresholdMenuItem,
  kMaximinMenuItem,
  kKMeansMenuItem,
  kSpectrumMenuItem,

  // A new task: the count prompts (the upper limit and kRangeAfter follow), the source.
  kObjectCountPrompt,
  kFeatureCountPrompt,
  kRangeAfter,
  kFromFileQuestion,
  kFileNeeded,

  // The data file loader.
  kFileExistsQuestion,
  kCreateFileHint,
  kFileNamePrompt,
  kNoFileBefore,
  kNoFileAfter,
  kFileOpened,

  // The feature table editor.
  kEditorTitle,
  kEditorColumnHeading,
  kEditorRowHeading,
  kEditorEndHint,

  // What the algorithms' screens share: the headings, the verdicts.
  kObjectHeading,
  kDistancesHeading,
  kClassHeading,
  kThresholdLine,
  kPrototypeHeading,
  kObjectsHeading,
  kFinalVerdict,
  kNewPassVerdict,

  // The threshold algorithm: the note after a class that an object founded.
  kNewClassNote,

  // The maximin algorithm.
  kFarthestHeading,
  kDistanceHeading,
  kBeyondMark,
  kMaximinReason,

  // The K-means algorithm: its prompts and its screens.
  kClassCountPrompt,
  kPrototypeObjectsPrompt,
  kPrototypeClassBefore,
  kPrototypeClassAfter,
  kInitialPrototypes,
  kKMeansReason,

  // The potential function's header, written by the Spectrum and the quality screens.
  kMeanDistanceLabel,
  kCoefficientLabel,
  kPowerLabel,

  // The Spectrum algorithm.
  kSequenceHeading,
  kPotentialValuesHeading,
  kDropsHeading,

  // The quality screen.
  kJ1Label,
  kJ2Heading,
  kJ2Label,
  kJ2Undefined,
  kCriterionLabel,
  kDifferenceLabel,
  kDifferenceUndefined,
  kRatioLabel,
  kRatioUndefined,

  // The notice shown on a terminal smaller than the screen: the words before the size
  // needed and before the size there is; and the notice in its place when the terminal
  // reports no size.
  kSizeNeeded,
  kSizeNow,
  kSizeUnknown,

  // The report program's plot: the axes, the title, the criteria line and the legend.
  kPlotFeatureAxis,
  kPlotFeaturesBefore,
  kPlotFeaturesBetween,
  kPlotCriteriaUndefined,
  kPlotClassBefore,
  kPlotClassSizeBefore,
  kPlotClassSizeAfter,
  kPlotCentroid,
  kPlotPrototype,
  kPlotNewPrototype,
  kPlotPrototypeMove,
  kPlotPassBefore,
  kPlotPassOf,
  kPlotUnclassified,

  // The one-line messages of the data file's fatal stop, written on standard error once the
  // terminal is given back: what failed (the file's name follows), and the position of the
  // value (the object, then the feature); and the marks that quote a name or a value there.
  kStopNotANumber,
  kStopOutOfRange,
  kStopReadFailure,
  kStopCloseFailure,
  kStopObject,
  kStopFeature,
  kQuoteOpen,
  kQuoteClose,

  kCount  // not a text: the number of texts
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(Text::kCount);

struct TextEntry {
  Text name;
  std::string_view text;
};

// True when `entries` name every text once, in the order of Text: each language's table
// is checked so at compile time.
constexpr bool NamesEveryTextInOrder(std::span<const TextEntry> entries) {
  if (entries.size() != kTextCount) return false;
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (entries[k].name != static_cast<Text>(k)) return false;
  return true;
}

// One language's texts, with the language's name on the command line ("ru") and in English
// ("Russian"), as the usage lines and help texts write it.
class TextBook {
 public:
  constexpr TextBook(std::string_view code, std::string_view name,
                     std::span<const TextEntry> entries)
      : code_(code), name_(name), entries_(entries) {}
  std::string_view operator[](Text name) const {
    return entries_[static_cast<std::size_t>(name)].text;
  }
  std::span<const TextEntry> Entries() const { return entries_; }
  std::string_view Code() const { return code_; }
  std::string_view Name() const { return name_; }

 private:
  std::string_view code_;
  std::string_view name_;
  std::span<const TextEntry> entries_;
};

// The book of a language.
const TextBook& TextsOf(Language language);

// The name of a language on the command line of either program ("ru", "en"), and the
// language a name stands for; nothing for a name of none.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// A list as the usage lines and help texts write it: the items with `between` between them
// and `last` before the last one ("ru, en or de").
std::string JoinedList(std::span<const std::string_view> items, std::string_view between,
                       std::string_view last);
// An option of a help text and its description, which begins after `width` columns, or after
// two blanks where the option is wider.
std::string OptionLine(std::string_view option, std::size_t width, std::string_view description);
// The codes of kLanguages, in its order, joined so.
std::string LanguageCodes(std::string_view between, std::string_view last);

}  // namespace ct

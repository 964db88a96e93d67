// The book of texts: every text that a screen shows, named once, with one table per
// language. Screens look a text up by its name in the book of the console's language, so
// a translation fills one more table and touches no screen. A text keeps the blanks it
// stands with on the screen wherever those blanks are part of what the screen shows (the
// menu items, the framed messages); where a text is placed at a column, the screen places
// it and the text has no blanks to do so.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace ct {

enum class Language { kRussian, kEnglish };
// Every language that has a book, so that a check of the books reaches each one.
inline constexpr Language kLanguages[] = {Language::kRussian, Language::kEnglish};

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

// One language's texts.
class TextBook {
 public:
  constexpr explicit TextBook(std::span<const TextEntry> entries) : entries_(entries) {}
  std::string_view operator[](Text name) const {
    return entries_[static_cast<std::size_t>(name)].text;
  }
  std::span<const TextEntry> Entries() const { return entries_; }

 private:
  std::span<const TextEntry> entries_;
};

// The book of a language.
const TextBook& TextsOf(Language language);

// The name of a language on the command line of either program ("ru", "en"), and the
// language a name stands for; nothing for a name of none.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace ct

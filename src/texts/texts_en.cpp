// The English texts. Where a Russian text ends at a fixed column before a figure or a field
// (the count prompts, the labels of the figures, the file name's prompt), the English text has
// its length, blanks making up the difference, so that no figure moves; the framed messages
// keep the Russian length and are centred in the frame by their blanks.
#include "texts/texts_en.h"

namespace ct {

namespace {

// A lookup uses the Text's number as an index into this table and does not read the entry's name,
// so a row's place decides which text appears. The blanks inside the quotes are part of the
// layout. The four algorithm menu items, for instance, are 22 characters each, and
// kFromFileQuestion and kFileNeeded are both 32, so the second covers the first completely. Some
// entries are pieces: with a limit of 50, kObjectCountPrompt and kRangeAfter give "Enter the
// number of objects (2 -50): ". Count characters rather than bytes when matching lengths, since
// each curly quote takes three bytes in UTF-8.
constexpr TextEntry kEnglish[] = {
    {Text::kTitleLine1, "CLASSIFICATION ALGORITHMS"},
    {Text::kTitleLine2, "      FOR "},
    {Text::kTitleLine3, "  UNSUPERVISED LEARNING "},
    {Text::kPausePrompt, "Press any key to continue...            "},

    {Text::kMenuNewTask, "    New task    "},
    {Text::kMenuData, "    Data    "},
    {Text::kMenuSolution, "    Solution    "},
    {Text::kMenuQuality, "    Quality    "},
    {Text::kMenuExit, "    Exit    "},
    {Text::kNoDataMessage, "            The data have not been entered    "},
    {Text::kChooseAlgorithmMessage, "                  Choose an algorithm       "},
    {Text::kExitQuestion, "              Do you want to quit (Y/N) ?             "},

    {Text::kMenuHintBefore, " Use "},
    {Text::kMenuHintBetween, " or "},
    {Text::kMenuHintAfter, " to choose and press <ENTER>"},
    {Text::kWindowMenuEscHint, " Back to the main menu - <ESC>"},

    {Text::kThresholdMenuItem, "  Threshold algorithm "},
    {Text::kMaximinMenuItem, "  Maximin algorithm   "},
    {Text::kKMeansMenuItem, "  K-means algorithm   "},
    {Text::kSpectrumMenuItem, "  Spectrum algorithm  "},

    {Text::kObjectCountPrompt, "Enter the number of objects (2 -"},
    {Text::kFeatureCountPrompt, "Enter the number of features (2 -"},
    {Text::kRangeAfter, "): "},
    // The second text is written over the first, so it is as long.
    {Text::kFromFileQuestion, "Is the input from a file (Y/N) ?"},
    {Text::kFileNeeded, "The data must be put into a file"},

    {Text::kFileExistsQuestion, "Does the input file exist (Y/N) ?"},
    {Text::kCreateFileHint, "Create a text file "},
    {Text::kFileNamePrompt, "Enter a file name:  "},
    {Text::kNoFileBefore, "No file called "},
    {Text::kNoFileAfter, " on the disk "},
    {Text::kFileOpened, "The file exists and is open       "},

    {Text::kEditorTitle, "ENTERING FEATURE VALUES FOR THE OBJECTS OF THE TRAINING SET"},
    {Text::kEditorColumnHeading, "FEATURES"},
    {Text::kEditorRowHeading, "OBJECTS"},
    {Text::kEditorEndHint, "End of input - ESC   "},

    {Text::kObjectHeading, "Object"},
    {Text::kDistancesHeading, "Distances to the prototypes"},
    {Text::kClassHeading, "Class"},
    {Text::kThresholdLine, "Threshold distance:   "},
    {Text::kPrototypeHeading, "Prototype"},
    {Text::kObjectsHeading, "Objects"},
    {Text::kFinalVerdict, "The classification is final"},
    {Text::kNewPassVerdict, "A new classification is needed"},

    {Text::kNewClassNote, " new  "},

    {Text::kFarthestHeading, "Farthest     "},
    {Text::kDistanceHeading, "Distance  "},
    {Text::kBeyondMark, " *"},
    {Text::kMaximinReason, "A distance exceeds the threshold     "},

    {Text::kClassCountPrompt, "Enter the count of classes (2 -"},
    {Text::kPrototypeObjectsPrompt, "Enter the objects taken as initial prototypes"},
    {Text::kPrototypeClassBefore, "Class "},
    {Text::kPrototypeClassAfter, ": "},
    {Text::kInitialPrototypes, "Initial prototypes"},
    {Text::kKMeansReason, "New prototypes have been found"},

    {Text::kMeanDistanceLabel, "Mean distance:  "},
    {Text::kCoefficientLabel, "A= "},
    {Text::kPowerLabel, " P= "},

    {Text::kSequenceHeading, "Sequence of elements:        "},
    {Text::kPotentialValuesHeading, "Values of the potential function: "},
    {Text::kDropsHeading, "Sequence of deltas:         "},

    {Text::kJ1Label, "Mean closeness between the vectors within a class   J1="},
    {Text::kJ2Heading, "Closeness between classes   "},
    {Text::kJ2Label, " J2="},
    {Text::kJ2Undefined, " J2 undefined: fewer than two non-empty classes"},
    {Text::kCriterionLabel, "Quality criterion "},
    {Text::kDifferenceLabel, "J=J1-J2="},
    {Text::kDifferenceUndefined, "J=J1-J2 undefined   "},
    {Text::kRatioLabel, "J=(J1-J2)/(J1+J2)="},
    {Text::kRatioUndefined, "J=(J1-J2)/(J1+J2) undefined   "},

    // Words as long as the Russian ones, so that the sizes stand and wrap where they do in
    // Russian.
    {Text::kSizeNeeded, "Terminal needs"},
    {Text::kSizeNow, "actual"},
    {Text::kSizeUnknown,
     "The terminal reports no size: give it one (stty rows 25 cols 80, or LINES=25 COLUMNS=80)"},

    {Text::kPlotFeatureAxis, "Feature "},
    {Text::kPlotFeaturesBefore, ", features "},
    {Text::kPlotFeaturesBetween, " and "},
    {Text::kPlotCriteriaUndefined,
     ", J2 and the criteria undefined: fewer than two non-empty classes"},
    {Text::kPlotClassBefore, "Class "},
    {Text::kPlotClassSizeBefore, " (objects: "},
    {Text::kPlotClassSizeAfter, ")"},
    {Text::kPlotCentroid, "class centroid"},
    {Text::kPlotPrototype, "class prototype"},
    {Text::kPlotNewPrototype, "new prototype (pass)"},
    {Text::kPlotPrototypeMove, "prototype move"},
    {Text::kPlotPassBefore, "Pass "},
    {Text::kPlotPassOf, " of "},
    {Text::kPlotUnclassified, "not yet in a class"},

    {Text::kStopNotANumber, "bad number format in file "},
    {Text::kStopOutOfRange, "number out of range in file "},
    {Text::kStopReadFailure, "read error in file "},
    {Text::kStopCloseFailure, "close error in file "},
    {Text::kStopObject, "object "},
    {Text::kStopFeature, ", feature "},
    {Text::kQuoteOpen, "“"},
    {Text::kQuoteClose, "”"},
};
// Entry k must carry the name whose number is k, and the entry count must equal kTextCount, so a
// missing, doubled or misplaced row stops the build. Swapping kMenuNewTask (4) and kMenuData (5),
// for example, fails at k=4. A name added to Text needs its row here at the same place. Only names
// are compared: the wording, the blanks and the lengths have to be checked by eye.
static_assert(NamesEveryTextInOrder(kEnglish), "every text once, in the order of Text");

// The book keeps a view of kEnglish and not a copy, which holds because both have static storage.
// Being constexpr, it is complete before any code runs, so no start-up order matters.
// LanguageOfCode compares "en" exactly, so "EN" finds nothing, and it returns the first match, so
// each book needs a code of its own.
constexpr TextBook kEnglishBook("en", "English", kEnglish);

}  // namespace

// The table of books in texts.cpp stores this function's address, so its signature has to stay the
// same as that of the other books' functions. The reference returned is to the one constant book,
// which lives as long as the program; callers may keep it, and the texts taken from it, without
// copying.
const TextBook& EnglishTexts() {
  return kEnglishBook;
}

}  // namespace ct

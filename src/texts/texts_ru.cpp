// The Russian texts, as the screens show them, blanks included.
#include "texts/texts_ru.h"

namespace ct {

namespace {

// Pairs identifiers from Text with the Russian strings shown for them, and the book below is built
// from this table. Blanks inside the quotes are part of the text: the four algorithm items are
// padded to 22 characters, so "Алгоритм Спектр" (15) has 2 blanks before it and 5 after. Several
// entries are fragments that make sense only when joined: the count prompts end in an open "(2 -",
// which kRangeAfter closes with "): ". Changing a blank or bracket in one piece therefore changes
// the whole line. In UTF-8 a Cyrillic letter takes two bytes, so byte length is no measure of the
// columns a string fills.
constexpr TextEntry kRussian[] = {
    {Text::kTitleLine1, "АЛГОРИТМЫ КЛАССИФИКАЦИИ"},
    {Text::kTitleLine2, "В УСЛОВИЯХ"},
    {Text::kTitleLine3, "НЕУПРАВЛЯЕМОГО ОБУЧЕНИЯ "},
    {Text::kPausePrompt, "Для продолжения нажмите любую клавишу..."},

    {Text::kMenuNewTask, "  Новая задача  "},
    {Text::kMenuData, "  Данные  "},
    {Text::kMenuSolution, "  Решение  "},
    {Text::kMenuQuality, "  Оценка качества  "},
    {Text::kMenuExit, "  Выход в DOS  "},
    {Text::kNoDataMessage, "                Данные не были введены        "},
    {Text::kChooseAlgorithmMessage, "                   Выберите алгоритм        "},
    {Text::kExitQuestion, "           Вы хотите закончить работу (Y/N) ?         "},

    // The C is the Latin capital letter.
    {Text::kMenuHintBefore, " C помощью "},
    {Text::kMenuHintBetween, " или "},
    {Text::kMenuHintAfter, " укажите режим и нажмите <ENTER>"},
    {Text::kWindowMenuEscHint, " Выход в главное меню - <ESC>"},

    {Text::kThresholdMenuItem, "  Пороговый алгоритм  "},
    {Text::kMaximinMenuItem, "  Алгоритм максимина  "},
    {Text::kKMeansMenuItem, "  Алгоритм К средних  "},
    {Text::kSpectrumMenuItem, "  Алгоритм Спектр     "},

    {Text::kObjectCountPrompt, "Введите количество объектов (2 -"},
    {Text::kFeatureCountPrompt, "Введите количество признаков (2 -"},
    {Text::kRangeAfter, "): "},
    {Text::kFromFileQuestion, "Данные вводятся из файла (Y/N) ?"},
    {Text::kFileNeeded, "Необходимо занести данные в файл"},

    {Text::kFileExistsQuestion, "Файл для ввода существует (Y/N) ?"},
    {Text::kCreateFileHint, "Создайте текстовый файл "},
    {Text::kFileNamePrompt, "Введите имя файла : "},
    {Text::kNoFileBefore, "Файла с именем "},
    {Text::kNoFileAfter, " нет на диске"},
    {Text::kFileOpened, "Файл существует и нормально открыт"},

    {Text::kEditorTitle, "ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ ОБУЧАЮЩЕГО МНОЖЕСТВА"},
    {Text::kEditorColumnHeading, "ПРИЗНАКИ"},
    {Text::kEditorRowHeading, "ОБЪЕКТЫ"},
    {Text::kEditorEndHint, "Окончание ввода - ESC"},

    {Text::kObjectHeading, "Объект"},
    {Text::kDistancesHeading, "Расстояния до прототипов"},
    {Text::kClassHeading, "Класс"},
    {Text::kThresholdLine, "Пороговое расстояние: "},
    {Text::kPrototypeHeading, "Прототип"},
    {Text::kObjectsHeading, "Объекты"},
    {Text::kFinalVerdict, "Классификация окончательная"},
    {Text::kNewPassVerdict, "Требуется новая классификация"},

    {Text::kNewClassNote, " новый"},

    {Text::kFarthestHeading, "Самый дальний"},
    {Text::kDistanceHeading, "Расстояние"},
    {Text::kBeyondMark, " *"},
    {Text::kMaximinReason, "Есть превышение порогового расстояния"},

    {Text::kClassCountPrompt, "Введите количество классов (2 -"},
    {Text::kPrototypeObjectsPrompt, "Вводите номера объектов - исходных прототипов"},
    {Text::kPrototypeClassBefore, "Класс "},
    {Text::kPrototypeClassAfter, ": "},
    {Text::kInitialPrototypes, "Исходные прототипы"},
    {Text::kKMeansReason, "Получены новые прототипы"},

    {Text::kMeanDistanceLabel, "Ср.расстояние : "},
    {Text::kCoefficientLabel, "A= "},
    {Text::kPowerLabel, " P= "},

    {Text::kSequenceHeading, "Последовательность элементов:"},
    {Text::kPotentialValuesHeading, "Значение потенциальной функции: "},
    {Text::kDropsHeading, "Последовательность дельта : "},

    {Text::kJ1Label, "Средняя мера близости между векторами внутри класса J1="},
    {Text::kJ2Heading, "Мера близости между классами"},
    {Text::kJ2Label, " J2="},
    {Text::kJ2Undefined, " J2 не определена: меньше двух непустых классов"},
    {Text::kCriterionLabel, "Критерий качества "},
    {Text::kDifferenceLabel, "J=J1-J2="},
    {Text::kDifferenceUndefined, "J=J1-J2 не определён"},
    {Text::kRatioLabel, "J=(J1-J2)/(J1+J2)="},
    {Text::kRatioUndefined, "J=(J1-J2)/(J1+J2) не определён"},

    {Text::kSizeNeeded, "Нужен терминал"},
    {Text::kSizeNow, "сейчас"},
    {Text::kSizeUnknown,
     "Терминал не сообщает свой размер: задайте его (stty rows 25 cols 80 или LINES=25 "
     "COLUMNS=80)"},

    {Text::kPlotFeatureAxis, "Признак "},
    {Text::kPlotFeaturesBefore, ", признаки "},
    {Text::kPlotFeaturesBetween, " и "},
    {Text::kPlotCriteriaUndefined, ", J2 и критерии не определены: меньше двух непустых классов"},
    {Text::kPlotClassBefore, "Класс "},
    {Text::kPlotClassSizeBefore, " (объектов: "},
    {Text::kPlotClassSizeAfter, ")"},
    {Text::kPlotCentroid, "центроид класса"},
    {Text::kPlotPrototype, "прототип класса"},
    {Text::kPlotNewPrototype, "новый прототип (проход)"},
    {Text::kPlotPrototypeMove, "перемещение прототипа"},
    {Text::kPlotPassBefore, "Проход "},
    {Text::kPlotPassOf, " из "},
    {Text::kPlotUnclassified, "ещё не в классе"},

    {Text::kStopNotANumber, "неверный числовой формат в файле "},
    {Text::kStopOutOfRange, "число вне допустимого диапазона в файле "},
    {Text::kStopReadFailure, "ошибка чтения файла "},
    {Text::kStopCloseFailure, "ошибка закрытия файла "},
    {Text::kStopObject, "объект "},
    {Text::kStopFeature, ", признак "},
    {Text::kQuoteOpen, "«"},
    {Text::kQuoteClose, "»"},
};
// Checked while compiling, so a table that breaks the rule never becomes a program. The entries
// all have the same type, and without this check the compiler would accept them in any order:
// swapping the lines of kMenuData and kMenuSolution, or leaving one out, would otherwise build
// without complaint. A new member of Text therefore needs its Russian entry at the matching
// position here, in the same change.
static_assert(NamesEveryTextInOrder(kRussian), "every text once, in the order of Text");

// Ties the table to its language code and English name. Being constexpr, the book is complete
// before any code runs, so even the initialisation of a global object in another source file can
// already use it. It has to stand after kRussian, which it takes as an argument.
constexpr TextBook kRussianBook("ru", "Russian", kRussian);

}  // namespace

// The way to the book from other source files, since the unnamed namespace keeps both the table
// and the book local to this one.
const TextBook& RussianTexts() {
  // Hands out a reference to the one constant object, which lives as long as the program: callers
  // may keep the reference and have nothing to release. Nothing is built on the first call, so
  // repeated or simultaneous calls need no lock.
  return kRussianBook;
}

}  // namespace ct

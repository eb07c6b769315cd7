// Every fixed text of the three languages, read as a careful native speaker
// would: no known misspelling, one form of address per language, the decimal
// comma inside Russian and Lithuanian texts, en dashes in ranges.
#include "AboutText.h"
#include "AccessibleTexts.h"
#include "BarcodeTexts.h"
#include "BoundsTexts.h"
#include "CatalogueTexts.h"
#include "CommandLineTexts.h"
#include "ConflictTexts.h"
#include "DataFolderTexts.h"
#include "DiaryTexts.h"
#include "EnergyTexts.h"
#include "ExportTexts.h"
#include "ExtraNutrientTexts.h"
#include "FileReasonTexts.h"
#include "FileTexts.h"
#include "GoalTexts.h"
#include "ImportTexts.h"
#include "InterfaceTexts.h"
#include "MealTexts.h"
#include "ProductTableTexts.h"
#include "RecipeTexts.h"
#include "SearchTexts.h"
#include "WeightTexts.h"

#include <QRegularExpression>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

// A text added to a table belongs here too.
std::vector<std::pair<QString, LangText>> AllTexts() {
    // Each entry pairs a row label with a LangText; the tests call the LangText with a language
    // index from 1 to 3 to get that language's string.
    std::vector<std::pair<QString, LangText>> all;
    // The label arrives as a C string and is converted with fromLatin1, so labels are meant to be
    // plain Latin-1 to read correctly in the test output.
    const auto add = [&all](const char* name, const LangText& text) {
        all.emplace_back(QString::fromLatin1(name), text);
    };
    add("LoadingProductListMessage", LoadingProductListMessage);
    // Interface table rows are labelled by Target and Index. A null Target is turned into an empty
    // QString before formatting, and rows that share a target stay apart by their index.
    for (const InterfaceTextRow& row : InterfaceTextTable)
        all.emplace_back(QStringLiteral("InterfaceTextTable %1 %2")
                             .arg(row.Target ? QString::fromLatin1(row.Target) : QString())
                             .arg(row.Index),
                         row.Text);

    using namespace AccessibleTexts;
    add("ProductTable", ProductTable);
    add("MealTable", MealTable);
    add("DailyShare", DailyShare);
    add("TotalColour", TotalColour);
    add("ColourGreen", ColourGreen);
    add("ColourYellow", ColourYellow);
    add("ColourRedBelow", ColourRedBelow);
    add("ColourRedOver", ColourRedOver);
    add("AboutText", AccessibleTexts::AboutText);
    add("LanguageList", LanguageList);
    add("PersonalDataPanel", PersonalDataPanel);
    add("NewProductPanel", NewProductPanel);
    add("ChosenProduct", ChosenProduct);
    add("MealKilograms", MealKilograms);
    add("MealGrams", MealGrams);
    add("NewProductKcal", NewProductKcal);
    add("NewProductGrams", NewProductGrams);

    // Texts whose names recur in several groups, such as SelectForDeletionMessage and
    // CannotSaveMessage, get a group word in the label, so a failing row shows which group it came
    // from.
    add("DeleteQuestionFirstPart", CatalogueTexts::DeleteQuestionFirstPart);
    add("Catalogue SelectForDeletionMessage", CatalogueTexts::SelectForDeletionMessage);
    add("ZeroGramsMessage", CatalogueTexts::ZeroGramsMessage);
    add("KcalOutOfRangeMessage", CatalogueTexts::KcalOutOfRangeMessage);
    add("ForbiddenCharactersMessage", CatalogueTexts::ForbiddenCharactersMessage);

    add("Help", CommandLineTexts::Help);
    add("NoDisplay", CommandLineTexts::NoDisplay);
    add("NoWindowSystem", CommandLineTexts::NoWindowSystem);
    add("UnknownOption", CommandLineTexts::UnknownOption);
    add("StrayArgument", CommandLineTexts::StrayArgument);
    add("TryHelp", CommandLineTexts::TryHelp);

    add("MissingFolder", DataFolderTexts::MissingFolder);
    add("CannotUseFolder", DataFolderTexts::CannotUseFolder);
    add("NotRemembered", DataFolderTexts::NotRemembered);
    add("RememberedFolderGone", DataFolderTexts::RememberedFolderGone);
    add("OpenOnOtherHostQuestion", DataFolderTexts::OpenOnOtherHostQuestion);

    using namespace DiaryTexts;
    add("UndoItem", UndoItem);
    add("RedoItem", RedoItem);
    add("HistoryItem", HistoryItem);
    add("NutrientsShort", NutrientsShort);
    add("NutrientsLong", NutrientsLong);
    add("NewDayMessage", NewDayMessage);
    add("CannotStoreMessage", CannotStoreMessage);
    add("DamagedKeptAsideMessage", DamagedKeptAsideMessage);
    add("DamagedLeftMessage", DamagedLeftMessage);
    add("CannotReadTodayMessage", CannotReadTodayMessage);
    add("SaveIntoDataFolderMessage", SaveIntoDataFolderMessage);
    add("AppendTodayQuestion", AppendTodayQuestion);
    add("HistoryTitle", HistoryTitle);
    add("PeriodLabel", PeriodLabel);
    add("Last30Days", Last30Days);
    add("Last90Days", Last90Days);
    add("Last12Months", Last12Months);
    add("AllDays", AllDays);
    add("EnergyTab", EnergyTab);
    add("ChartTitle30Days", ChartTitle30Days);
    add("ChartTitle90Days", ChartTitle90Days);
    add("ChartTitle12Months", ChartTitle12Months);
    add("ChartTitleAllDays", ChartTitleAllDays);
    add("TodaySoFarDescription", TodaySoFarDescription);
    add("TodaySeries", TodaySeries);
    add("ChartDescription", ChartDescription);
    add("TotalSeries", TotalSeries);
    add("MaintainSeries", MaintainSeries);
    add("Lose05Series", Lose05Series);
    add("Lose1Series", Lose1Series);
    add("DaysHeading", DaysHeading);
    add("ProductsHeading", ProductsHeading);
    add("DayColumn", DayColumn);
    add("TotalColumn", TotalColumn);
    add("PercentColumn", PercentColumn);
    add("ForecastColumn", ForecastColumn);
    add("ProductColumn", ProductColumn);
    add("WeightColumn", WeightColumn);
    add("KcalColumn", KcalColumn);
    add("DamagedDay", DamagedDay);
    add("NoDays", NoDays);
    add("CopyButton", CopyButton);
    add("CloseButton", CloseButton);

    using namespace EnergyTexts;
    // EnergyTexts exposes its wording as fixed parts inside YouNeed, Targets and PerDay. Each part
    // is checked on its own here, without the numbers the energy functions put between them.
    add("YouNeed.Prefix", YouNeed.Prefix);
    add("YouNeed.SuffixFirstLine", YouNeed.SuffixFirstLine);
    add("YouNeed.SuffixSecondLine", YouNeed.SuffixSecondLine);
    add("Targets.MaintainSuffix", Targets.MaintainSuffix);
    add("Targets.PercentOpen", Targets.PercentOpen);
    add("Targets.PercentClose", Targets.PercentClose);
    add("Targets.AmountOnlySuffix", Targets.AmountOnlySuffix);
    add("PerDay.NoLimit", PerDay.NoLimit);
    add("PerDay.GramUnit", PerDay.GramUnit);
    add("PerDay.KilogramUnit", PerDay.KilogramUnit);

    using namespace FileTexts;
    add("AlreadyRunningMessage", AlreadyRunningMessage);
    add("SettingsCannotBeStoredMessage", SettingsCannotBeStoredMessage);
    add("NotReadCleanlyMessage", NotReadCleanlyMessage);
    add("BackupWillBeKept", BackupWillBeKept);
    add("TableChangedOnDiskQuestion", TableChangedOnDiskQuestion);
    add("ResultNotFiniteMessage", ResultNotFiniteMessage);
    add("CannotReadTableMessage", FileReasonTexts::CannotReadTableMessage);
    add("NoHomeFolderMessage", FileReasonTexts::NoHomeFolderMessage);

    using namespace MealTexts;
    add("KilogramUnit", MealTexts::KilogramUnit);
    add("GramUnit", MealTexts::GramUnit);
    add("SelectProductMessage", SelectProductMessage);
    add("WeightTooSmallMessage", WeightTooSmallMessage);
    add("WeightTooLargeMessage", WeightTooLargeMessage);
    add("EnergyTooLargeMessage", EnergyTooLargeMessage);
    add("Meal SelectForDeletionMessage", MealTexts::SelectForDeletionMessage);
    add("LosePrefix", LosePrefix);
    add("GainPrefix", GainPrefix);
    add("GramsPerWeek", GramsPerWeek);
    add("KilogramsPerWeek", KilogramsPerWeek);
    add("KilogramsWord", KilogramsWord);
    add("EmptyListText", EmptyListText);
    add("FileFilter", FileFilter);
    add("Meal CannotSaveMessage", MealTexts::CannotSaveMessage);
    add("CannotReadMessage", CannotReadMessage);
    add("ReplaceFileQuestion", ReplaceFileQuestion);
    // One text for every language.
    add("UnableToFindFile", {UnableToFindFile, UnableToFindFile, UnableToFindFile});
    add("AboutOkText", {AboutOkText, AboutOkText, AboutOkText});

    add("Table CannotSaveMessage", ProductTableTexts::CannotSaveMessage);
    add("NoDataFolderReason", ProductTableTexts::NoDataFolderReason);
    add("CloseWithoutSavingQuestion", ProductTableTexts::CloseWithoutSavingQuestion);

    add("NoProductContainsMessage", SearchTexts::NoProductContainsMessage);
    // The four barcode texts share one label, so their rows differ only by order; a failure names
    // the group, not the member.
    for (const LangText* text : {&BarcodeTexts::AttachQuestion, &BarcodeTexts::ReplaceQuestion,
                                 &BarcodeTexts::NoProductHasCode, &BarcodeTexts::CannotAttach})
        add("BarcodeTexts", *text);
    // Every heading in Headings is added under the same label, in array order.
    for (const LangText& heading : ExtraNutrientTexts::Headings)
        add("ExtraNutrientTexts::Headings", heading);
    add("ExtraNutrientTexts::UnknownSpoken", ExtraNutrientTexts::UnknownSpoken);
    add("ExtraNutrientTexts::NotANumberMessage", ExtraNutrientTexts::NotANumberMessage);
    add("ExtraNutrientTexts::OtherFormMessage", ExtraNutrientTexts::OtherFormMessage);
    // Only the first entry is spelt std::pair{...}; that fixes one element type for the whole
    // braced list, and the loop unpacks each name and text from it.
    for (const auto& [name, text] : {std::pair{"ConflictTexts::Found", ConflictTexts::Found},
                                     {"ConflictTexts::DayLine", ConflictTexts::DayLine},
                                     {"ConflictTexts::TableLine", ConflictTexts::TableLine},
                                     {"ConflictTexts::Kcal", ConflictTexts::Kcal},
                                     {"ConflictTexts::Unreadable", ConflictTexts::Unreadable},
                                     {"ConflictTexts::Missing", ConflictTexts::Missing},
                                     {"ConflictTexts::CopyPlace", ConflictTexts::CopyPlace},
                                     {"ConflictTexts::More", ConflictTexts::More},
                                     {"ConflictTexts::HistoryMark", ConflictTexts::HistoryMark},
                                     {"ConflictTexts::HistoryTip", ConflictTexts::HistoryTip}})
        add(name, text);

    // Recipe labels carry a "Recipe." prefix because names like CannotReadMessage and KcalColumn
    // also occur in the meal, import and diary groups.
    add("Recipe.SaveAsRecipeItem", RecipeTexts::SaveAsRecipeItem);
    add("Recipe.EditRecipeItem", RecipeTexts::EditRecipeItem);
    add("Recipe.NewRecipeTitle", RecipeTexts::NewRecipeTitle);
    add("Recipe.EditRecipeTitle", RecipeTexts::EditRecipeTitle);
    add("Recipe.NameLabel", RecipeTexts::NameLabel);
    add("Recipe.CookedLabel", RecipeTexts::CookedLabel);
    add("Recipe.CookedHint", RecipeTexts::CookedHint);
    add("Recipe.ServingsLabel", RecipeTexts::ServingsLabel);
    add("Recipe.IngredientsLabel", RecipeTexts::IngredientsLabel);
    add("Recipe.IngredientColumn", RecipeTexts::IngredientColumn);
    add("Recipe.GramsColumn", RecipeTexts::GramsColumn);
    add("Recipe.KcalColumn", RecipeTexts::KcalColumn);
    add("Recipe.RemoveButton", RecipeTexts::RemoveButton);
    add("Recipe.ProductToAddLabel", RecipeTexts::ProductToAddLabel);
    add("Recipe.GramsToAddLabel", RecipeTexts::GramsToAddLabel);
    add("Recipe.AddButton", RecipeTexts::AddButton);
    add("Recipe.SaveButton", RecipeTexts::SaveButton);
    add("Recipe.CancelButton", RecipeTexts::CancelButton);
    add("Recipe.ServingWord", RecipeTexts::ServingWord);
    add("Recipe.EmptyMealListMessage", RecipeTexts::EmptyMealListMessage);
    add("Recipe.NoNameMessage", RecipeTexts::NoNameMessage);
    add("Recipe.NoIngredientsMessage", RecipeTexts::NoIngredientsMessage);
    add("Recipe.NoWeightMessage", RecipeTexts::NoWeightMessage);
    add("Recipe.UnknownProductMessage", RecipeTexts::UnknownProductMessage);
    add("Recipe.CannotWriteMessage", RecipeTexts::CannotWriteMessage);
    add("Recipe.CannotReadMessage", RecipeTexts::CannotReadMessage);
    add("Recipe.ProductGoneMessage", RecipeTexts::ProductGoneMessage);
    add("Recipe.CannotDeleteMessage", RecipeTexts::CannotDeleteMessage);
    add("Recipe.DeleteFileQuestion", RecipeTexts::DeleteFileQuestion);

    // Goal and export texts use the same labelled-pair list, so one loop adds both groups.
    for (const auto& [name, text] : {std::pair{"GoalTexts::LineLead", GoalTexts::LineLead},
                                     {"GoalTexts::LongLead", GoalTexts::LongLead},
                                     {"GoalTexts::LongEntry", GoalTexts::LongEntry},
                                     {"GoalTexts::Incomplete", GoalTexts::Incomplete},
                                     {"GoalTexts::MenuItem", GoalTexts::MenuItem},
                                     {"GoalTexts::DialogTitle", GoalTexts::DialogTitle},
                                     {"GoalTexts::DialogIntro", GoalTexts::DialogIntro},
                                     {"GoalTexts::OwnColumn", GoalTexts::OwnColumn},
                                     {"GoalTexts::Grams", GoalTexts::Grams},
                                     {"GoalTexts::GramsPerKg", GoalTexts::GramsPerKg},
                                     {"GoalTexts::UnitName", GoalTexts::UnitName},
                                     {"GoalTexts::DefaultIs", GoalTexts::DefaultIs},
                                     {"GoalTexts::ResetButton", GoalTexts::ResetButton},
                                     {"GoalTexts::ResetAllButton", GoalTexts::ResetAllButton},
                                     {"GoalTexts::OkButton", GoalTexts::OkButton},
                                     {"GoalTexts::CancelButton", GoalTexts::CancelButton},
                                     {"GoalTexts::OwnFieldName", GoalTexts::OwnFieldName},
                                     {"GoalTexts::OutOfRangeMessage", GoalTexts::OutOfRangeMessage},
                                     {"GoalTexts::HistoryTab", GoalTexts::HistoryTab},
                                     {"GoalTexts::HistoryHeading", GoalTexts::HistoryHeading},
                                     {"GoalTexts::HistoryDayColumn", GoalTexts::HistoryDayColumn},
                                     {"ExportTexts::MenuItem", ExportTexts::MenuItem},
                                     {"ExportTexts::FileFilter", ExportTexts::FileFilter},
                                     {"ExportTexts::IncompleteMark", ExportTexts::IncompleteMark},
                                     {"ExportTexts::DoneMessage", ExportTexts::DoneMessage},
                                     {"ExportTexts::DefaultPeriodNote", ExportTexts::DefaultPeriodNote},
                                     {"ExportTexts::CountsMessage", ExportTexts::CountsMessage},
                                     {"ExportTexts::ReplaceQuestion", ExportTexts::ReplaceQuestion},
                                     {"ExportTexts::FailedMessage", ExportTexts::FailedMessage}})
        add(name, text);
    // Weight labels carry a "Weight" prefix, which keeps rows such as WeightColumn apart from the
    // diary's WeightColumn.
    add("Weight TodayLabel", WeightTexts::TodayLabel);
    add("Weight TodayName", WeightTexts::TodayName);
    add("Weight TodayRemoved", WeightTexts::TodayRemoved);
    add("Weight SavedNeedChanged", WeightTexts::SavedNeedChanged);
    add("Weight SavedNeedSame", WeightTexts::SavedNeedSame);
    add("Weight SavedMeasuredInUse", WeightTexts::SavedMeasuredInUse);
    add("Weight InUseMeasured", WeightTexts::InUseMeasured);
    add("Weight InUseFormula", WeightTexts::InUseFormula);
    add("Weight WeightTab", WeightTexts::WeightTab);
    add("Weight ChartTitle", WeightTexts::ChartTitle);
    add("Weight WeightSeries", WeightTexts::WeightSeries);
    add("Weight TrendSeries", WeightTexts::TrendSeries);
    add("Weight NoWeights", WeightTexts::NoWeights);
    add("Weight LeftOutDays", WeightTexts::LeftOutDays);
    add("Weight UseMeasuredButton", WeightTexts::UseMeasuredButton);
    add("Weight UseFormulaButton", WeightTexts::UseFormulaButton);
    add("Weight WeightColumn", WeightTexts::WeightColumn);
    add("Weight TrendColumn", WeightTexts::TrendColumn);
    add("Weight FoodColumn", WeightTexts::FoodColumn);
    add("Weight PartialColumn", WeightTexts::PartialColumn);
    add("Weight DayWeightLabel", WeightTexts::DayWeightLabel);
    add("Weight SaveButton", WeightTexts::SaveButton);
    add("Weight PartialBox", WeightTexts::PartialBox);
    add("Weight PastSaved", WeightTexts::PastSaved);
    add("Weight MarkNotStored", WeightTexts::MarkNotStored);
    add("Weight PastRemoved", WeightTexts::PastRemoved);

    // Import texts use the labelled-pair form too; the two index loops after it add the array
    // texts.
    for (const auto& [name, text] : {std::pair{"ImportTexts::ImportItem", ImportTexts::ImportItem},
                                     {"ImportTexts::Title", ImportTexts::Title},
                                     {"ImportTexts::FileLabel", ImportTexts::FileLabel},
                                     {"ImportTexts::ChooseFileButton", ImportTexts::ChooseFileButton},
                                     {"ImportTexts::FileFilter", ImportTexts::FileFilter},
                                     {"ImportTexts::SeparatorLabel", ImportTexts::SeparatorLabel},
                                     {"ImportTexts::SeparatorDetected", ImportTexts::SeparatorDetected},
                                     {"ImportTexts::SeparatorComma", ImportTexts::SeparatorComma},
                                     {"ImportTexts::SeparatorSemicolon", ImportTexts::SeparatorSemicolon},
                                     {"ImportTexts::SeparatorTab", ImportTexts::SeparatorTab},
                                     {"ImportTexts::PresetLabel", ImportTexts::PresetLabel},
                                     {"ImportTexts::PresetOwnColumns", ImportTexts::PresetOwnColumns},
                                     {"ImportTexts::PresetOpenFoodFacts", ImportTexts::PresetOpenFoodFacts},
                                     {"ImportTexts::CountryLabel", ImportTexts::CountryLabel},
                                     {"ImportTexts::CountryHint", ImportTexts::CountryHint},
                                     {"ImportTexts::TableLabel", ImportTexts::TableLabel},
                                     {"ImportTexts::NoColumn", ImportTexts::NoColumn},
                                     {"ImportTexts::PreviewLabel", ImportTexts::PreviewLabel},
                                     {"ImportTexts::ImportButton", ImportTexts::ImportButton},
                                     {"ImportTexts::CancelButton", ImportTexts::CancelButton},
                                     {"ImportTexts::CloseButton", ImportTexts::CloseButton},
                                     {"ImportTexts::ProgressName", ImportTexts::ProgressName},
                                     {"ImportTexts::NoteColumn", ImportTexts::NoteColumn},
                                     {"ImportTexts::FromKjNote", ImportTexts::FromKjNote},
                                     {"ImportTexts::NoFileMessage", ImportTexts::NoFileMessage},
                                     {"ImportTexts::CannotReadMessage", ImportTexts::CannotReadMessage},
                                     {"ImportTexts::NoMappingMessage", ImportTexts::NoMappingMessage},
                                     {"ImportTexts::CannotWriteMessage", ImportTexts::CannotWriteMessage},
                                     {"ImportTexts::UnsavedTableMessage", ImportTexts::UnsavedTableMessage},
                                     {"ImportTexts::WritingText", ImportTexts::WritingText},
                                     {"ImportTexts::CancelledText", ImportTexts::CancelledText}})
        add(name, text);
    // The loop bounds are fixed numbers: 13 column labels are read from index 0.
    for (int i = 0; i < 13; ++i)
        add("ImportTexts::ColumnLabels", ImportTexts::ColumnLabels[i]);
    // Skip reasons are read from index 1 through 6; index 0 is not added.
    for (int i = 1; i < 7; ++i)
        add("ImportTexts::SkipReasons", ImportTexts::SkipReasons[i]);

    return all;
}

// Row-name suffixes indexed by language minus one: language 1 is "en", 2 is "ru" and 3 is "lt".
const char* const LanguageNames[] = {"en", "ru", "lt"};

// UseUnicodePropertiesOption makes \b and \w treat Cyrillic and Lithuanian letters as word
// characters, so the word lists match whole words in those scripts. CaseInsensitiveOption also
// catches a capitalised first word.
QRegularExpression Words(const char* pattern) {
    return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::UseUnicodePropertiesOption |
                                                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

// Each readsWell row runs a chain of regular-expression checks on one string. The other two slots
// check the About version line and the meal file filter across all three languages.
class TestFixedTexts : public QObject {
    Q_OBJECT
private slots:
    // Each row carries its language index, so readsWell can choose which checks apply to it.
    void readsWell_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // Every stored text gets three rows, one per language. The texts built by functions are
        // added further down with sample arguments.
        for (const auto& [name, text] : AllTexts())
            for (int language = 1; language <= 3; ++language)
                QTest::addRow("%s %s", qPrintable(name), LanguageNames[language - 1])
                    << language << text(language);
        // The About text as shown, with the line that names the data folder; the first line's
        // version number keeps its point and is checked on its own below.
        for (int language = 1; language <= 3; ++language) {
            // AboutLines runs once with made true and once with false; the row labels mark these
            // as "folder" and "no folder".
            for (bool made : {true, false}) {
                const QStringList lines = AboutLines(language, QStringLiteral("/home/user/data"), made);
                // QCOMPARE in a data function returns from it on a mismatch, so a wrong line count
                // leaves the remaining rows unadded and reports a failure.
                QCOMPARE(lines.size(), AboutLineCount);
                for (int i = 1; i < lines.size(); ++i)
                    QTest::addRow("About line %d %s %s", i + 1, made ? "folder" : "no folder",
                                  LanguageNames[language - 1])
                        << language << lines[i];
            }
        }
        // A second pass per language adds rows for texts that functions build rather than store.
        for (int language = 1; language <= 3; ++language) {
            const char* name = LanguageNames[language - 1];
            // The message is built with both string arguments empty, so only its fixed wording is
            // checked.
            QTest::addRow("SettingsNotSavedMessage %s", name)
                << language << EnergyTexts::SettingsNotSavedMessage(language, QString(), QString());
            using Bounds::Quantity;
            // Nine quantities each give their out-of-range message; int(q) in the label tells the
            // rows apart.
            for (Quantity q : {Quantity::AgeYears, Quantity::HeightCm, Quantity::WeightKg,
                               Quantity::DailyNeedKcal, Quantity::KcalPer100g, Quantity::NutrientPer100g,
                               Quantity::Grams, Quantity::PortionGrams, Quantity::CookedGrams})
                QTest::addRow("OutOfRangeMessage %d %s", int(q), name)
                    << language << BoundsTexts::OutOfRangeMessage(q, language);
            QTest::addRow("BelowMinimumMarker %s", name)
                << language << BoundsTexts::BelowMinimumMarker(language);
            // A fractional minimum shows how the number is written.
            QTest::addRow("BelowMinimumWarning %s", name)
                << language << BoundsTexts::BelowMinimumWarning(1200.5, language);
            // The goals' words as shown, with fractional grams, and the export's headers.
            for (int n = 0; n < NutrientGoals::Count; ++n) {
                const auto nutrient = NutrientGoals::Nutrient(n);
                QTest::addRow("GoalTexts::Name %d %s", n, name)
                    << language << GoalTexts::Name(nutrient, language);
                QTest::addRow("GoalTexts::ShortName %d %s", n, name)
                    << language << GoalTexts::ShortName(nutrient, language);
                QTest::addRow("GoalTexts::Guideline %d %s", n, name)
                    << language << GoalTexts::Guideline(nutrient, language);
            }
            // One GoalText call has both values set and one has the second left empty. They are
            // concatenated into a single row, so both forms go through every check; 2.5 and 5.25
            // show how each language writes fractions.
            QTest::addRow("GoalTexts::GoalText %s", name)
                << language
                << GoalTexts::GoalText({2.5, 5.25}, language) + GoalTexts::GoalText({2.5, {}}, language);
            // All four standings, Unknown included, get a row of their own, labelled by their int
            // value.
            for (auto standing : {NutrientGoals::Standing::Unknown, NutrientGoals::Standing::Below,
                                  NutrientGoals::Standing::Within, NutrientGoals::Standing::Above})
                QTest::addRow("GoalTexts::StandingWords %d %s", int(standing), name)
                    << language << GoalTexts::StandingWords(standing, language);
            // Both header lists are joined with '|' into one string, so a single row checks every
            // column header of the export.
            QTest::addRow("ExportTexts headers %s", name)
                << language
                << (ExportTexts::FoodHeaders(language) + ExportTexts::DayHeaders(language)).join(u'|');
        }
    }

    void readsWell() {
        QFETCH(int, language);
        QFETCH(QString, text);
        // The patterns are static, so each is compiled once for all rows. QVERIFY2 prints the
        // captured fragment, so a failing row shows the misspelling it found.
        static const QRegularExpression misspelt =
            Words("weigth|kcalc|moderatetely|\\brealy\\b|подержания|\\bsuvalgyt\\b|\\bbūt\\b");
        QVERIFY2(!misspelt.match(text).hasMatch(), qPrintable(misspelt.match(text).captured()));
        // Built without Words, this pattern is case-sensitive: "Ok" as a whole word is flagged
        // while "OK" passes, and only the exact spellings kiloC and kiloK are caught.
        static const QRegularExpression miscased(QStringLiteral("\\bOk\\b|kiloC|kiloK"));
        QVERIFY2(!miscased.match(text).hasMatch(), qPrintable(text));
        // A range of numbers takes an en dash.
        static const QRegularExpression hyphenRange(QStringLiteral("\\d-\\d"));
        // Any digit, hyphen, digit sequence fails here; "10-20" would need to be written with an
        // en dash, as "10–20".
        QVERIFY2(!hyphenRange.match(text).hasMatch(), qPrintable(text));
        // English texts stop here; the decimal-comma and form-of-address checks apply only to
        // languages 2 and 3.
        if (language == 1)
            return;
        // Russian and Lithuanian write a decimal number with a comma.
        static const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
        // The pattern needs a digit on both sides of the point, so a sentence ending in a number
        // and a full stop passes unless a digit follows at once.
        QVERIFY2(!decimalPoint.match(text).hasMatch(), qPrintable(text));
        // The user is addressed in the polite plural only.
        static const QRegularExpression familiarRu =
            Words("\\b(ты|тебе|тебя|тобой|твой|твоя|твоё|твои|твоего|твоих)\\b|\\w(ешь|ёшь|ишь)\\b");
        // The Lithuanian list names pronoun forms and a few informal verb forms; only these exact
        // words, in any case, are caught.
        static const QRegularExpression familiarLt = Words(
            "\\b(tu|tau|tave|tavo|tavęs|pasirink|pridėk|įvesk|išlaikytum|išlaikysi|prarasi|priaugsi)\\b");
        // Language 2 takes the Russian pattern; every other language that reaches this line, which
        // here means 3, takes the Lithuanian one.
        const QRegularExpression& familiar = language == 2 ? familiarRu : familiarLt;
        QVERIFY2(!familiar.match(text).hasMatch(), qPrintable(familiar.match(text).captured()));
    }

    // The first About line names the program's version, which keeps its point in every language.
    void aboutNamesTheVersion() {
        // value(0) yields an empty string when the list is empty, so a missing first line fails
        // the check instead of reading out of range.
        for (int language = 1; language <= 3; ++language) {
            const QString first = AboutLines(language, QString(), true).value(0);
            // The line must start with the program's name, a comma and a space, and end with a
            // space followed by the FENDARO_VERSION macro's text.
            QVERIFY2(first.startsWith(u"Fendaro, ") && first.endsWith(u' ' + QStringLiteral(FENDARO_VERSION)),
                     qPrintable(first));
        }
    }

    // Each language describes the files in its own words; the pattern the dialog
    // filters by is the same.
    void fileFilterKeepsItsPattern() {
        // The pattern requires a description free of '|', '(' and ')', then " (*.cal)|*.cal"; the
        // '|' separates the shown description from the pattern the dialog filters by.
        static const QRegularExpression filter(QStringLiteral("^[^|()]+ \\(\\*\\.cal\\)\\|\\*\\.cal$"));
        QSet<QString> descriptions;
        for (int language = 1; language <= 3; ++language) {
            // Every language's filter is checked against the one shared pattern before it goes
            // into the set.
            const QString text = MealTexts::FileFilter(language);
            QVERIFY2(filter.match(text).hasMatch(), qPrintable(text));
            descriptions.insert(text);
        }
        // A set keeps only distinct strings, so a size of 3 means no two languages share the same
        // description.
        QCOMPARE(descriptions.size(), 3);
    }
};

QTEST_APPLESS_MAIN(TestFixedTexts)
#include "test_fixedtexts.moc"

// The daily nutrient goals (their dialog, kept in the settings file) and the export of
// the diary as two spreadsheet files; both are commands of the window's one menu.
#include "Dialogs.h"
#include "Diary.h"
#include "DiaryExport.h"
#include "DiaryTexts.h"
#include "ExportTexts.h"
#include "FendaroMainForm.h"
#include "FileReasonTexts.h"
#include "GoalTexts.h"
#include "HistoryView.h"
#include "InterfaceLanguage.h"
#include "MealDay.h"
#include "NutrientGoalsDialog.h"
#include "PersonalData.h"
#include "ProductTableTexts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

// Both actions start with English texts; ApplyGoalTexts puts in the words of the interface
// language once one is known. The object names let the actions be found by name, and the order of
// the two addAction calls is their order in the menu.
void TFendaroMainForm::SetUpGoals() {
    MenuItemNutrientGoals = new QAction(QStringLiteral("Nutrient goals…"), this);
    MenuItemNutrientGoals->setObjectName(QStringLiteral("MenuItemNutrientGoals"));
    MenuItemExportCsv = new QAction(QStringLiteral("Export diary as CSV…"), this);
    MenuItemExportCsv->setObjectName(QStringLiteral("MenuItemExportCsv"));
    MainMenu->addAction(MenuItemNutrientGoals);
    MainMenu->addAction(MenuItemExportCsv);
    connect(MenuItemNutrientGoals, &QAction::triggered, this, [this] { MenuItemNutrientGoalsClick(); });
    connect(MenuItemExportCsv, &QAction::triggered, this, [this] { MenuItemExportCsvClick(); });
}

// While no language is known, the English texts from SetUpGoals stay. An open goals dialog, if it
// was ever made, switches its words along with the menu.
void TFendaroMainForm::ApplyGoalTexts() {
    if (!m_language->Known())
        return;
    MenuItemNutrientGoals->setText(GoalTexts::MenuItem(Language()));
    MenuItemExportCsv->setText(ExportTexts::MenuItem(Language()));
    if (m_goalsDialog)
        m_goalsDialog->SetLanguage(Language());
}

// The goals start as the defaults for the given energy need and the weight in settings. The user's
// own goals then go over them, and WithOwn is given the weight again.
NutrientGoals::Goals TFendaroMainForm::GoalsFor(double needKcal) const {
    const double weight = m_personal->WeightInKg();
    return NutrientGoals::WithOwn(NutrientGoals::Defaults(needKcal, weight), m_personal->Values().OwnGoals,
                                  weight);
}

// The dialog is made on the first click and then kept, so the Applied handler is connected only
// once. Applying stores the own goals in the settings and writes the settings file. It then
// recounts the day's totals and, if history is showing, reloads it so its goal lines follow.
void TFendaroMainForm::MenuItemNutrientGoalsClick() {
    if (!m_goalsDialog) {
        m_goalsDialog = new NutrientGoalsDialog(Dlg(), this);
        connect(m_goalsDialog, &NutrientGoalsDialog::Applied, this,
                [this](const NutrientGoals::OwnGoals& own) {
                    Settings::Values values = m_personal->Values();
                    values.OwnGoals = own;
                    m_personal->SetValues(values);
                    SaveIniFile();
                    CalculateTotalCalories();
                    if (m_history && m_history->isVisible())
                        m_history->Reload();
                });
    }
    // The language and both sets of goals are given again on every opening, since either may have
    // changed while the dialog was hidden.
    m_goalsDialog->SetLanguage(m_language->OrEnglish());
    m_goalsDialog->Fill(
        m_personal->Values().OwnGoals,
        NutrientGoals::Defaults(m_personal->CaloriesPerDayToMaintainYourWeight(), m_personal->WeightInKg()));
    m_goalsDialog->open();
    m_goalsDialog->Field(NutrientGoals::Nutrient::Protein)->setFocus();
}

void TFendaroMainForm::MenuItemExportCsvClick() {
    const int language = m_language->OrEnglish();
    m_meals->WaitForWrites(); // the day files as the list last changed them
    const QString folder = m_meals->DiaryFolder();
    if (folder.isEmpty() || !DataFolderError.isEmpty()) {
        // No data folder, so no diary to export (and an empty name would read the folder Fendaro
        // was started in).
        QString message =
            ExportTexts::FailedMessage(language) + u'\n' + ProductTableTexts::NoDataFolderReason(language);
        if (!DataFolderError.isEmpty())
            message += u'\n' + FileReasonTexts::Reason(DataFolderError, language);
        Dlg().Message(message);
        return;
    }
    // The maintenance need is handed both to the history loader and to the writer below.
    const double fallbackNeed = m_personal->CaloriesPerDayToMaintainYourWeight();
    // History's chosen period while it is open; else the period it opens with.
    const bool historyOpen = m_history && m_history->isVisible();
    // With history closed, the export takes 30 days, ending at the later of today and the day
    // shown in the meal list.
    const Diary::Period period = historyOpen ? m_history->Period() : Diary::Period::Days30;
    // Only the All period loads the whole history, because its first day can only come from the
    // saved days; the other periods get an empty list.
    const Diary::DateRange range =
        historyOpen
            ? m_history->Range()
            : Diary::PeriodRange(period, qMax(m_meals->Today(), m_meals->Day()),
                                 period == Diary::Period::All ? Diary::LoadHistory(folder, fallbackNeed)
                                                              : QList<Diary::Day>());
    // The array is indexed by int(period), so its order must stay that of Diary::Period: Days30
    // gives 0 and so Last30Days.
    const LangText* periodNames[] = {&DiaryTexts::Last30Days, &DiaryTexts::Last90Days,
                                     &DiaryTexts::Last12Months, &DiaryTexts::AllDays};
    const QString periodName = (*periodNames[int(period)])(language);

    const QString suggested =
        QDir(MealFileDialogFolder())
            .filePath(QStringLiteral("Fendaro-%1-%2")
                          .arg(range.First.toString(Qt::ISODate), range.Last.toString(Qt::ISODate)));
    const QString chosen = Dlg().SaveFile(ExportTexts::FileFilter(language), suggested);
    if (chosen.isEmpty())
        return;
    RememberMealFileFolder(chosen);
    // The name the user gave, without ".csv" or the ending one of the two files has.
    QString base = chosen;
    // The endings are checked in this order, one chop each. For example, "diet-foods.csv" loses
    // ".csv" and then "-foods", which leaves "diet", so choosing either file of an earlier export
    // gives the same pair again.
    for (const QString& ending : {QStringLiteral(".csv"), QStringLiteral("-foods"), QStringLiteral("-days")})
        if (base.endsWith(ending, Qt::CaseInsensitive))
            base.chop(ending.size());
    const DiaryExport::Files files = DiaryExport::PathsFor(base);
    const QString paths =
        QDir::toNativeSeparators(files.Foods) + u'\n' + QDir::toNativeSeparators(files.Days);
    // The dialog asked about one name at most; both files are replaced only when the user says so.
    QStringList existing;
    for (const QString& path : {files.Foods, files.Days})
        if (QFileInfo::exists(path))
            existing.append(QDir::toNativeSeparators(path));
    if (!existing.isEmpty() &&
        !Dlg().Confirm(ExportTexts::ReplaceQuestion(language) + u'\n' + existing.join(u'\n')))
        return;

    const DiaryExport::Headers headers{ExportTexts::FoodHeaders(language), ExportTexts::DayHeaders(language),
                                       ExportTexts::IncompleteMark(language)};
    DiaryExport::Result result;
    QString error;
    // On failure nothing is reported as written; the user gets the failing file and the reason in
    // the interface language.
    if (!DiaryExport::Write(folder, range, fallbackNeed, base, language, headers, &result, &error)) {
        // The error names the file that failed, then the system's reason.
        const qsizetype split = error.indexOf(u'\n');
        const QString reason = split < 0 ? error : error.mid(split + 1);
        const QString path = split < 0 ? QString() : error.left(split);
        Dlg().Message(ExportTexts::FailedMessage(language) + u'\n' + path + u'\n' +
                      FileReasonTexts::Reason(reason, language));
        return;
    }
    // DoneMessage takes the first day, the last day and the period name in that order;
    // CountsMessage takes the days, then the foods.
    QString message = ExportTexts::DoneMessage(language).arg(range.First.toString(Qt::ISODate),
                                                             range.Last.toString(Qt::ISODate), periodName) +
                      u'\n' + paths + u'\n' +
                      ExportTexts::CountsMessage(language).arg(result.Days).arg(result.Foods);
    if (!historyOpen)
        message += u'\n' + ExportTexts::DefaultPeriodNote(language);
    Dlg().Message(message);
}

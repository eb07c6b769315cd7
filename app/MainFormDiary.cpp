// The food diary: today's list kept in a file of its own, undo and redo of the
// list's changes, the day's nutrients and the history of past days.
#include "AnchorLayout.h"
#include "ClockTexts.h"
#include "Dialogs.h"
#include "Diary.h"
#include "DiaryTexts.h"
#include "EatenProducts.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "FileReasonTexts.h"
#include "HistoryView.h"
#include "InterfaceLanguage.h"
#include "MealDay.h"
#include "MealFile.h"
#include "MealList.h"
#include "MealTexts.h"
#include "NumberText.h"
#include "NutrientTexts.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "SearchUndoKeys.h"
#include "StringGrid.h"
#include "TextFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QUndoStack>

#include <climits>

namespace {

// Whole grams for the nutrients line.
QString Grams(double value) {
    return NumberText::FloatToText(NumberText::RoundHalfEven(value));
}

// One sum of the nutrients line: short for the line, long for the tooltip and screen readers.
struct SumTexts {
    QString Short;
    QString Long;
};

SumTexts SumText(double sum, int unknown, int rows, int language) {
    if (unknown == 0)
        return {Grams(sum), NutrientTexts::AmountGrams(language).arg(Grams(sum))};
    // No row knows it: the sum is no amount at all, not even a lower bound.
    if (unknown == rows)
        return {QString::fromUtf8(NutrientTexts::UnknownMark), NutrientTexts::UnknownAmount(language)};
    return {QString::fromUtf8(NutrientTexts::AtLeastMark) + Grams(sum),
            NutrientTexts::AtLeastGrams(language).arg(Grams(sum))};
}

// A folder as the system names it, so links and "..": compare equal.
QString CanonicalFolder(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

void TFendaroMainForm::SetUpDiary() {
    m_meals = new MealDay(this);
    m_meals->SetClock(m_clock);
    SelectedProductstListStringGrid->SetGridModel(m_meals->Model());
    m_meals->SetNeedSource([this] { return m_personal->CaloriesPerDayToMaintainYourWeight(); });
    // The one drawing of the day, whatever changed the list.
    connect(m_meals, &MealDay::Changed, this, &TFendaroMainForm::CalculateTotalCalories);
    connect(m_meals, &MealDay::RowsReplaced, this, [this] { SelectedProductstListStringGrid->SetRow(-1); });
    connect(m_meals, &MealDay::NewDayStarted, this,
            [this] { Dlg().Message(DiaryTexts::NewDayMessage(m_language->OrEnglish())); });
    connect(m_meals, &MealDay::ClockWentBack, this, [this](const QDate& listDay, const QDate& clockDate) {
        Dlg().Message(ClockTexts::ClockWentBackMessage(m_language->OrEnglish())
                          .arg(ClockTexts::DateText(listDay), ClockTexts::DateText(clockDate)));
    });
    // A computed need's sentence is said again in each new language (ChangeLanguage).
    connect(m_personal, &PersonalData::Calculated, this, [this] { m_needComputed = true; });
    connect(m_meals, &MealDay::StoreFailed, this, [this](const QString& path, const QString& error) {
        const int language = m_language->OrEnglish();
        Dlg().Message(DiaryTexts::CannotStoreMessage(language) + u'\n' + QDir::toNativeSeparators(path) +
                      u'\n' + FileReasonTexts::Reason(error, language));
    });

    MenuItemUndo = new QAction(QStringLiteral("Undo"), this);
    MenuItemRedo = new QAction(QStringLiteral("Redo"), this);
    MenuItemHistory = new QAction(QStringLiteral("History"), this);
    MenuItemUndo->setObjectName(QStringLiteral("MenuItemUndo"));
    MenuItemRedo->setObjectName(QStringLiteral("MenuItemRedo"));
    MenuItemHistory->setObjectName(QStringLiteral("MenuItemHistory"));
    MenuItemUndo->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    MenuItemRedo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                                QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    MenuItemUndo->setEnabled(false);
    MenuItemRedo->setEnabled(false);
    // The keys work from anywhere in the window, the menu need not be open.
    addAction(MenuItemUndo);
    addAction(MenuItemRedo);
    PopupMenuSelectedProductstListStringGrid->addSeparator();
    PopupMenuSelectedProductstListStringGrid->addAction(MenuItemUndo);
    PopupMenuSelectedProductstListStringGrid->addAction(MenuItemRedo);
    PopupMenuSelectedProductstListStringGrid->addSeparator();
    PopupMenuSelectedProductstListStringGrid->addAction(MenuItemHistory);
    connect(m_meals->UndoStack(), &QUndoStack::canUndoChanged, MenuItemUndo, &QAction::setEnabled);
    connect(m_meals->UndoStack(), &QUndoStack::canRedoChanged, MenuItemRedo, &QAction::setEnabled);
    connect(MenuItemUndo, &QAction::triggered, this, [this] { MenuItemUndoClick(MenuItemUndo); });
    connect(MenuItemRedo, &QAction::triggered, this, [this] { MenuItemRedoClick(MenuItemRedo); });
    connect(MenuItemHistory, &QAction::triggered, this, [this] { MenuItemHistoryClick(MenuItemHistory); });

    m_undoKeys = new SearchUndoKeys(SearchEdit, this);
    SearchEdit->installEventFilter(m_undoKeys);

    // A line under the total's caption: a little smaller than the texts around it.
    QFont font = DayNutrientsLabel->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 11 / 12);
    else
        font.setPixelSize(qMax(1, font.pixelSize() * 11 / 12));
    DayNutrientsLabel->setFont(font);
}

void TFendaroMainForm::ApplyDiaryTexts() {
    if (!m_language->Known())
        return;
    MenuItemUndo->setText(DiaryTexts::UndoItem(Language()));
    MenuItemRedo->setText(DiaryTexts::RedoItem(Language()));
    MenuItemHistory->setText(DiaryTexts::HistoryItem(Language()));
    if (m_history)
        m_history->SetLanguage(Language());
}

void TFendaroMainForm::UpdateDayNutrients() {
    if (!DayNutrientsLabel || !m_language->Known())
        return;
    const int l = Language();
    const Diary::Nutrients sums = m_meals->Nutrients();
    const SumTexts p = SumText(sums.Protein, sums.UnknownProtein, sums.Rows, l);
    const SumTexts f = SumText(sums.Fat, sums.UnknownFat, sums.Rows, l);
    const SumTexts c = SumText(sums.Carbohydrate, sums.UnknownCarbohydrate, sums.Rows, l);
    DayNutrientsLabel->setText(DiaryTexts::NutrientsShort(l).arg(p.Short, f.Short, c.Short));
    // Unknown is not zero: a sum that leaves rows out says so, and how many.
    const QString full =
        sums.IncompleteRows == 0
            ? DiaryTexts::NutrientsLong(l).arg(Grams(sums.Protein), Grams(sums.Fat), Grams(sums.Carbohydrate))
            : NutrientTexts::IncompleteLong(l).arg(
                  p.Long, f.Long, c.Long, NutrientTexts::ProductsWithoutValues(sums.IncompleteRows, l));
    DayNutrientsLabel->setToolTip(full);
    DayNutrientsLabel->setAccessibleName(full);
}

Diary::ProductTableView TFendaroMainForm::ProductsToMatch() const {
    return {&m_products->Names(), m_products->RowCount(),
            [this](int column, int row) { return m_products->Cell(column, row); }};
}

void TFendaroMainForm::LoadTodaysDiary() {
    // Also when the data folder could not be made: each change then says it was not stored.
    m_meals->SetDiaryFolder(DataPaths(DataFolderPath).DiaryFolder());
    // What was eaten on the days before comes first in the quick search.
    m_products->SetEaten(EatenProducts::Read(m_meals->DiaryFolder(), m_meals->Today()));
    const MealDay::LoadResult loaded = m_meals->LoadToday();
    const int language = m_language->OrEnglish();
    const QString path = QDir::toNativeSeparators(loaded.Path);
    switch (loaded.Outcome) {
    case MealDay::Loaded::NoFile:
    case MealDay::Loaded::Appended:
        break;
    case MealDay::Loaded::Unreadable:
        Dlg().Message(DiaryTexts::CannotReadTodayMessage(language) + u'\n' + path + u'\n' +
                      FileReasonTexts::Reason(loaded.Error, language));
        break;
    case MealDay::Loaded::KeptAside:
        Dlg().Message(DiaryTexts::DamagedKeptAsideMessage(language) + u'\n' + path);
        break;
    case MealDay::Loaded::LeftAlone:
        Dlg().Message(DiaryTexts::DamagedLeftMessage(language) + u'\n' + path);
        break;
    }
}

bool TFendaroMainForm::IsInsideDataFolder(const QString& path) const {
    if (DataFolderPath.isEmpty())
        return false;
    const QString folder = CanonicalFolder(QFileInfo(path).absolutePath());
    const QString dataFolder = CanonicalFolder(DataFolderPath);
    return folder == dataFolder || folder.startsWith(dataFolder + u'/');
}

void TFendaroMainForm::AppendMealRowsFromHistory(const QStringList& lines) {
    const MealDay::Change change(*m_meals);
    // Days kept before the rows had nutrients get them as a file's rows do.
    const Diary::ProductTableView products = ProductsToMatch();
    m_meals->AppendLines(lines, &products);
    SelectedProductstListStringGrid->SetRow(-1);
}

void TFendaroMainForm::MenuItemUndoClick(QObject*) {
    m_meals->Undo();
}

void TFendaroMainForm::MenuItemRedoClick(QObject*) {
    m_meals->Redo();
}

void TFendaroMainForm::MenuItemHistoryClick(QObject*) {
    if (!m_history) {
        m_history = new HistoryView(this);
        // The history reads the day files: the writes of the list's changes come first.
        m_history->SetSource(
            [this] {
                m_meals->WaitForWrites();
                return m_meals->DiaryFolder();
            },
            // The list's day is today's even while the clock shows an earlier date.
            [this] { return qMax(m_meals->Today(), m_meals->Day()); },
            [this] { return m_personal->CaloriesPerDayToMaintainYourWeight(); });
        m_history->SetGoalSource([this](double need) { return GoalsFor(need); });
        connect(m_history, &HistoryView::CopyRequested, this,
                [this](const QStringList& lines) { AppendMealRowsFromHistory(lines); });
        WireHistoryWeight();
    }
    m_history->SetLanguage(m_language->OrEnglish());
    m_history->Reload();
    m_history->show();
    m_history->raise();
    m_history->activateWindow();
}

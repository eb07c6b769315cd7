// The food diary: today's list kept in a file of its own, undo and redo of the
// list's changes, the day's nutrients and the history of past days.
#include "AnchorLayout.h"
#include "Dialogs.h"
#include "Diary.h"
#include "DiaryTexts.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "HistoryView.h"
#include "MealChange.h"
#include "MealFile.h"
#include "MealList.h"
#include "MealTexts.h"
#include "NumberText.h"
#include "PersonalData.h"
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

QList<Diary::Row> RowsOf(const StringGrid* grid) {
    QList<Diary::Row> rows;
    const int count = grid->RowCount();
    const int columns = qMin(grid->ColumnCount(), Diary::RowFields);
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        Diary::Row row;
        for (int c = 0; c < columns; ++c)
            row[size_t(c)] = grid->Cell(c, r);
        rows.append(row);
    }
    return rows;
}

void SetRowsOf(StringGrid* grid, const QList<Diary::Row>& rows) {
    const int columns = grid->ColumnCount();
    std::vector<QString> cells;
    cells.reserve(size_t(rows.size()) * size_t(columns));
    for (const Diary::Row& row : rows)
        for (int c = 0; c < columns; ++c)
            cells.push_back(c < Diary::RowFields ? row[size_t(c)] : QString());
    grid->Model()->SetAllCells(std::move(cells));
}

// Whole grams for the nutrients line.
QString Grams(double value) {
    return NumberText::FloatToText(NumberText::RoundHalfEven(value));
}

// A folder as the system names it, so links and "..": compare equal.
QString CanonicalFolder(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// One change of the meal list: the rows before and after it.
class MealListCommand : public QUndoCommand {
public:
    MealListCommand(std::function<void(const QList<Diary::Row>&)> apply, QList<Diary::Row> before,
                    QList<Diary::Row> after)
        : m_apply(std::move(apply)), m_before(std::move(before)), m_after(std::move(after)) {}
    void undo() override { m_apply(m_before); }
    void redo() override {
        // The handler has already made the change when the step is recorded.
        if (m_done) {
            m_done = false;
            return;
        }
        m_apply(m_after);
    }

private:
    std::function<void(const QList<Diary::Row>&)> m_apply;
    QList<Diary::Row> m_before;
    QList<Diary::Row> m_after;
    bool m_done = true;
};

// In the search field, where the focus lands after each change of the list, the
// undo keys belong to the list unless the user has typed there since.
class SearchUndoKeys : public QObject {
public:
    SearchUndoKeys(Edit* search, QObject* parent) : QObject(parent), m_search(search) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_search || event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo) ||
                          key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
        const bool redo =
            key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        if ((undo && !m_search->isUndoAvailable()) || (redo && !undo && !m_search->isRedoAvailable())) {
            // Not taken by the field: the window's shortcut gets the key.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    Edit* m_search;
};

} // namespace

MealChange::MealChange(TFendaroMainForm& form) : m_form(form) {
    m_form.StartNewDayIfDue();
    m_before = RowsOf(m_form.SelectedProductstListStringGrid);
}

MealChange::~MealChange() {
    QList<Diary::Row> after = RowsOf(m_form.SelectedProductstListStringGrid);
    if (after == m_before)
        return;
    TFendaroMainForm* form = &m_form;
    auto apply = [form](const QList<Diary::Row>& rows) {
        SetRowsOf(form->SelectedProductstListStringGrid, rows);
        form->SelectedProductstListStringGrid->SetRow(-1);
        form->CalculateTotalCalories();
        form->StoreDiary();
    };
    m_form.m_mealUndo->push(new MealListCommand(apply, std::move(m_before), std::move(after)));
    m_form.UpdateDayNutrients();
    m_form.StoreDiary();
}

void TFendaroMainForm::SetUpDiary() {
    m_mealUndo = new QUndoStack(this);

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
    connect(m_mealUndo, &QUndoStack::canUndoChanged, MenuItemUndo, &QAction::setEnabled);
    connect(m_mealUndo, &QUndoStack::canRedoChanged, MenuItemRedo, &QAction::setEnabled);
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
    if (!IsKnownLanguage(Language))
        return;
    MenuItemUndo->setText(DiaryTexts::UndoItem(Language));
    MenuItemRedo->setText(DiaryTexts::RedoItem(Language));
    MenuItemHistory->setText(DiaryTexts::HistoryItem(Language));
    UpdateDayNutrients();
    if (m_history)
        m_history->SetLanguage(Language);
}

QDate TFendaroMainForm::Today() const {
    return m_clock ? m_clock() : QDate::currentDate();
}

void TFendaroMainForm::UpdateDayNutrients() {
    if (!DayNutrientsLabel || !IsKnownLanguage(Language))
        return;
    const Diary::Nutrients sums = Diary::SumNutrients(RowsOf(SelectedProductstListStringGrid));
    const QString p = Grams(sums.Protein), f = Grams(sums.Fat), c = Grams(sums.Carbohydrate);
    DayNutrientsLabel->setText(DiaryTexts::NutrientsShort(Language).arg(p, f, c));
    const QString full = DiaryTexts::NutrientsLong(Language).arg(p, f, c);
    DayNutrientsLabel->setToolTip(full);
    DayNutrientsLabel->setAccessibleName(full);
}

void TFendaroMainForm::LoadTodaysDiary() {
    DiaryFolderPath = Diary::FolderPath(DataFolderPath);
    m_diaryDay = Today();
    const QString path = QDir(DiaryFolderPath).filePath(Diary::DayFileName(m_diaryDay));
    const int language = IsKnownLanguage(Language) ? Language : 1;
    if (!QFileInfo::exists(path)) {
        UpdateDayNutrients();
        return;
    }
    QList<Diary::Row> rows;
    int damaged = 0;
    QString error;
    if (!Diary::ReadDay(path, rows, &damaged, &error)) {
        m_diaryBlocked = true;
        Dlg().Message(DiaryTexts::CannotReadTodayMessage(language) + u'\n' + QDir::toNativeSeparators(path) +
                      u'\n' + error);
    } else if (damaged != 0) {
        // Kept as it is under another name; the day starts anew beside it.
        const QString aside = Diary::AsidePath(DiaryFolderPath, m_diaryDay);
        if (QFile::rename(path, aside)) {
            Dlg().Message(DiaryTexts::DamagedKeptAsideMessage(language) + u'\n' +
                          QDir::toNativeSeparators(aside));
        } else {
            m_diaryBlocked = true;
            Dlg().Message(DiaryTexts::DamagedLeftMessage(language) + u'\n' + QDir::toNativeSeparators(path));
        }
    } else {
        QList<QStringList> fields;
        fields.reserve(rows.size());
        for (const Diary::Row& row : std::as_const(rows))
            fields.append(Diary::FieldsOf(row));
        AppendMealRows(std::move(fields));
        CalculateTotalCalories();
    }
    UpdateDayNutrients();
}

void TFendaroMainForm::AppendMealLines(const QStringList& lines) {
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(MealFile::SplitLine(line, MealList::ColumnCount));
    AppendMealRows(std::move(rows));
}

void TFendaroMainForm::AppendMealRows(QList<QStringList> rows) {
    for (QStringList& fields : rows) {
        // Text after the fifth ";" of a user's file is not ours to keep unless it is a nutrient amount.
        for (int c = MealList::Protein; c <= MealList::Carbohydrate && c < fields.size(); ++c) {
            double grams = 0;
            if (!NumberText::TryTextToFloat(fields.at(c), grams))
                fields[c].clear();
        }
    }
    // The grid counts rows in an int; rows beyond that are not shown.
    SelectedProductstListStringGrid->Model()->AppendRows(rows);
}

bool TFendaroMainForm::StartNewDayIfDue() {
    const QDate today = Today();
    if (!m_diaryDay.isValid() || today == m_diaryDay)
        return false;
    // Yesterday's rows are in yesterday's file already; they are not carried over.
    m_diaryDay = today;
    m_diaryBlocked = false;
    m_diaryFailureReported = false;
    m_mealUndo->clear();
    SelectedProductstListStringGrid->SetRowCount(0);
    SelectedProductstListStringGrid->SetRow(-1);
    CalculateTotalCalories();
    UpdateDayNutrients();
    Dlg().Message(DiaryTexts::NewDayMessage(IsKnownLanguage(Language) ? Language : 1));
    return true;
}

void TFendaroMainForm::StoreDiary() {
    UpdateDayNutrients();
    if (m_diaryBlocked || DiaryFolderPath.isEmpty() || !m_diaryDay.isValid())
        return;
    QString error;
    if (Diary::WriteDay(DiaryFolderPath, m_diaryDay, RowsOf(SelectedProductstListStringGrid),
                        m_personal->CaloriesPerDayToMaintainYourWeight(), &error)) {
        m_diaryFailureReported = false;
    } else if (!m_diaryFailureReported) {
        m_diaryFailureReported = true;
        const QString path = QDir(DiaryFolderPath).filePath(Diary::DayFileName(m_diaryDay));
        Dlg().Message(DiaryTexts::CannotStoreMessage(IsKnownLanguage(Language) ? Language : 1) + u'\n' +
                      QDir::toNativeSeparators(path) + u'\n' + error);
    }
    if (m_history && m_history->isVisible())
        m_history->Reload();
}

void TFendaroMainForm::StoreDiaryNeed() {
    // Only a day that has a diary file keeps a need; the next change writes both anyway.
    if (m_diaryBlocked || DiaryFolderPath.isEmpty() || !m_diaryDay.isValid())
        return;
    const QDir dir(DiaryFolderPath);
    if (!QFileInfo(dir.filePath(Diary::DayFileName(m_diaryDay))).isFile())
        return;
    TextFile::WriteLines(dir.filePath(Diary::NeedFileName(m_diaryDay)),
                         {NumberText::FloatToText(m_personal->CaloriesPerDayToMaintainYourWeight())}, nullptr,
                         false);
}

bool TFendaroMainForm::IsInsideDataFolder(const QString& path) const {
    if (DataFolderPath.isEmpty())
        return false;
    const QString folder = CanonicalFolder(QFileInfo(path).absolutePath());
    const QString dataFolder = CanonicalFolder(DataFolderPath);
    return folder == dataFolder || folder.startsWith(dataFolder + u'/');
}

bool TFendaroMainForm::IsTodaysDiaryFile(const QString& path) const {
    if (DiaryFolderPath.isEmpty() || !m_diaryDay.isValid())
        return false;
    const QFileInfo today(QDir(DiaryFolderPath).filePath(Diary::DayFileName(m_diaryDay)));
    const QFileInfo chosen(path);
    return today.exists() && chosen.exists() && today.canonicalFilePath() == chosen.canonicalFilePath();
}

void TFendaroMainForm::AppendMealRowsFromHistory(const QStringList& lines) {
    const MealChange change(*this);
    AppendMealLines(lines);
    CalculateTotalCalories();
    SelectedProductstListStringGrid->SetRow(-1);
}

void TFendaroMainForm::MenuItemUndoClick(QObject*) {
    // A step of yesterday must not come back into today's list.
    if (StartNewDayIfDue())
        return;
    m_mealUndo->undo();
}

void TFendaroMainForm::MenuItemRedoClick(QObject*) {
    if (StartNewDayIfDue())
        return;
    m_mealUndo->redo();
}

void TFendaroMainForm::MenuItemHistoryClick(QObject*) {
    if (!m_history) {
        m_history = new HistoryView(this);
        m_history->SetSource([this] { return DiaryFolderPath; }, [this] { return Today(); },
                             [this] { return m_personal->CaloriesPerDayToMaintainYourWeight(); });
        connect(m_history, &HistoryView::CopyRequested, this,
                [this](const QStringList& lines) { AppendMealRowsFromHistory(lines); });
    }
    m_history->SetLanguage(IsKnownLanguage(Language) ? Language : 1);
    m_history->Reload();
    m_history->show();
    m_history->raise();
    m_history->activateWindow();
}

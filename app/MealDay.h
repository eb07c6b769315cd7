#pragma once

#include "Diary.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class DiaryWriter;
class MealFile;
class QUndoStack;
class StringGridModel;

// The day's meal list: its rows (the meal grid's model), their sums, today's diary
// file and the undo history of the list. It knows no window: changes come in as calls,
// and what the window must show or say goes out as signals.
class MealDay : public QObject {
    Q_OBJECT
public:
    explicit MealDay(QObject* parent = nullptr);
    // The rows, with the meal list's columns, for the meal grid to show.
    StringGridModel* Model() const { return m_rows; }
    // Writes still waiting are done first.
    ~MealDay() override;

    int RowCount() const;
    QList<Diary::Row> Rows() const;
    QString Cell(int column, int row) const;

    // A row as the user adds it (MealList::Column order).
    void AppendRow(const QStringList& cells);
    // Rows of ".cal" fields after the list's own, in one insertion. Text after the
    // fifth field is kept only where it is a nutrient amount. With a product table,
    // nutrients the rows lack are taken from it (Diary::TakeNutrientsFromProducts).
    void AppendRows(QList<QStringList> rows, const Diary::ProductTableView* products = nullptr);
    void AppendLines(const QStringList& calLines, const Diary::ProductTableView* products = nullptr);
    void RemoveRow(int row);
    void Clear();

    // The kcal cells summed (TotalCalories) and the nutrient fields summed.
    double TotalCalories() const;
    Diary::Nutrients Nutrients() const;
    // The rows as a user's ".cal" file keeps them: the five shown fields.
    MealFile CalFile() const;

    // Brackets every change of the list. On entry a new day, if one has begun, empties
    // the list; on leaving, a list that changed becomes one step of the undo history and
    // is stored in the diary file of the list's day.
    class Change {
    public:
        explicit Change(MealDay& day);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        MealDay& m_day;
        QList<Diary::Row> m_before;
    };

    QUndoStack* UndoStack() const { return m_undo; }
    // Both first start a new day if one has begun, and then do nothing else.
    void Undo();
    void Redo();

    // Where the day files are kept; empty keeps none.
    void SetDiaryFolder(const QString& folder);
    QString DiaryFolder() const { return m_folder; }
    // The day files are written in the background: whatever reads them waits for this first.
    void WaitForWrites();
    // Today's date; an empty clock reads the system's.
    void SetClock(std::function<QDate()> clock) { m_clock = std::move(clock); }
    QDate Today() const;
    // The day the list is kept for: the latest date the clock has shown since the start.
    // A clock set back (another time zone, a correction) does not move the list to an
    // earlier day, whose file it would write over.
    QDate Day() const { return m_day; }
    // The daily need stored beside the day's file.
    void SetNeedSource(std::function<double()> need) { m_need = std::move(need); }

    enum class Loaded {
        NoFile,     // nothing kept for today yet
        Appended,   // today's rows were appended
        Unreadable, // the file cannot be read: it is never written over today
        KeptAside,  // damaged: renamed to Path, the day starts anew
        LeftAlone,  // damaged and could not be renamed: never written over today
    };
    struct LoadResult {
        Loaded Outcome = Loaded::NoFile;
        QString Path; // today's file, or where a damaged one was put
        QString Error;
    };
    // Start-up: today's file appended after the list's own rows; no undo step.
    LoadResult LoadToday();
    // When the date passes the list's day, the list starts empty and the history is
    // cleared, once. A date before the list's day leaves the list as it is.
    bool StartNewDayIfDue();
    // Today's file and need, after every change; written in the background.
    void Store();
    // The daily need changed: a day that has a file keeps the new need beside it.
    void StoreNeed();
    // Waits for the writes, so that the file is there as the list has it.
    bool IsTodaysFile(const QString& path);

signals:
    // The rows changed, whatever changed them; once per change, after it is stored, so
    // that whatever shows the day (totals, an open history of the files) reads it whole.
    void Changed();
    // The rows were replaced as a whole (undo, redo, a new day): no row is chosen any more.
    void RowsReplaced();
    // A new day began and emptied the list.
    void NewDayStarted();
    // The clock shows a date before the list's day; said once per day of the list.
    void ClockWentBack(const QDate& listDay, const QDate& clockDate);
    // Today's file could not be written; said once per run of failures, when the write is over.
    void StoreFailed(const QString& path, const QString& error);

private:
    // Model changes inside a batch are told as one Changed when the batch ends.
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();
    void RowsChanged();
    void SetRows(const QList<Diary::Row>& rows);
    QString TodaysFilePath() const;
    void TakeWriteResults();

    StringGridModel* m_rows;
    QUndoStack* m_undo;
    QString m_folder;
    std::function<QDate()> m_clock;
    std::function<double()> m_need;
    QDate m_day;
    bool m_blocked = false;           // today's file could not be read: never written over
    bool m_failureReported = false;   // one message per run of failed writes
    bool m_clockBackReported = false; // one message per day of the list
    std::unique_ptr<DiaryWriter> m_writer;
    int m_batchDepth = 0;
    bool m_changedInBatch = false;
};

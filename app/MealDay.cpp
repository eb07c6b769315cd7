/*
 * Keeps the day's meal list in a string grid model and ties it to today's diary file. Every kind
 * of model change is reported as Changed, and a batch collects its changes into a single signal. A
 * Change object brackets an edit: it starts a due new day, snapshots the rows, and on leaving
 * records any difference as an undo step and submits the rows to the DiaryWriter. The writer's
 * callback queues TakeWriteResults onto this object's thread, and a failure is reported once until
 * a write succeeds again. LoadToday fixes the day, and StartNewDayIfDue moves it forward only.
 */
#include "MealDay.h"

#include "DiaryWriter.h"
#include "MealFile.h"
#include "MealList.h"
#include "NumberText.h"
#include "StringGridModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include <vector>

namespace {

// One change of the meal list: the rows before and after it.
class MealListCommand : public QUndoCommand {
public:
    // The same apply callback serves undo and redo, setting the whole list to the before or after
    // rows.
    MealListCommand(std::function<void(const QList<Diary::Row>&)> apply, QList<Diary::Row> before,
                    QList<Diary::Row> after)
        : m_apply(std::move(apply)), m_before(std::move(before)), m_after(std::move(after)) {}
    void undo() override { m_apply(m_before); }
    // QUndoStack::push calls redo() at once, so the first call is skipped because the rows are
    // already in place; later redos apply m_after.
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

} // namespace

// The writer's callback does not touch the model itself; it only queues TakeWriteResults, so
// results are taken on this object's event loop.
MealDay::MealDay(QObject* parent)
    : QObject(parent), m_rows(new StringGridModel(this)), m_undo(new QUndoStack(this)),
      m_writer(std::make_unique<DiaryWriter>(
          [this] { QMetaObject::invokeMethod(this, &MealDay::TakeWriteResults, Qt::QueuedConnection); })) {
    for (int c = 0; c < MealList::ColumnCount; ++c)
        m_rows->AddColumn();
    // Inserts, removals, resets and cell edits all end in RowsChanged.
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, &MealDay::RowsChanged);
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, &MealDay::RowsChanged);
    connect(m_rows, &QAbstractItemModel::modelReset, this, &MealDay::RowsChanged);
    connect(m_rows, &QAbstractItemModel::dataChanged, this, &MealDay::RowsChanged);
}

void MealDay::RowsChanged() {
    if (m_batchDepth > 0)
        m_changedInBatch = true;
    else
        emit Changed();
}

void MealDay::EndBatch() {
    // Only the outermost EndBatch can emit, and only if something changed: with two nested
    // batches, the first EndBatch leaves depth 1 and returns.
    if (--m_batchDepth > 0 || !m_changedInBatch)
        return;
    m_changedInBatch = false;
    emit Changed();
}

// The writer, whose callback refers to this object, is destroyed before the rest of the object
// goes.
MealDay::~MealDay() {
    m_writer.reset();
}

int MealDay::RowCount() const {
    return m_rows->RowCount();
}

QString MealDay::Cell(int column, int row) const {
    return m_rows->Cell(column, row);
}

QList<Diary::Row> MealDay::Rows() const {
    QList<Diary::Row> rows;
    const int count = m_rows->RowCount();
    // Columns past Diary::RowFields are not part of a diary row and are left out.
    const int columns = qMin(m_rows->ColumnCount(), Diary::RowFields);
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        Diary::Row row;
        for (int c = 0; c < columns; ++c)
            row[size_t(c)] = m_rows->Cell(c, r);
        rows.append(row);
    }
    return rows;
}

// Columns the diary row lacks are filled with empty text, and all cells are replaced in one call,
// giving one model reset.
void MealDay::SetRows(const QList<Diary::Row>& rows) {
    const int columns = m_rows->ColumnCount();
    std::vector<QString> cells;
    cells.reserve(size_t(rows.size()) * size_t(columns));
    for (const Diary::Row& row : rows)
        for (int c = 0; c < columns; ++c)
            cells.push_back(c < Diary::RowFields ? row[size_t(c)] : QString());
    m_rows->SetAllCells(std::move(cells));
}

void MealDay::AppendRow(const QStringList& cells) {
    m_rows->AppendRow(cells);
}

// Each row first goes through Diary::ClearFieldsNotNutrients; when a product table is given, the
// nutrients come from it.
void MealDay::AppendRows(QList<QStringList> rows, const Diary::ProductTableView* products) {
    for (QStringList& fields : rows)
        Diary::ClearFieldsNotNutrients(fields);
    if (products)
        Diary::TakeNutrientsFromProducts(rows, *products);
    // The grid counts rows in an int; rows beyond that are not shown.
    m_rows->AppendRows(rows);
}

void MealDay::AppendLines(const QStringList& calLines, const Diary::ProductTableView* products) {
    QList<QStringList> rows;
    rows.reserve(calLines.size());
    // Each line is split into exactly ColumnCount fields, so every appended row has the grid's
    // width.
    for (const QString& line : calLines)
        rows.append(MealFile::SplitLine(line, MealList::ColumnCount));
    AppendRows(std::move(rows), products);
}

void MealDay::RemoveRow(int row) {
    m_rows->RemoveRow(row);
}

void MealDay::Clear() {
    // One reset, even of an empty list: "Clear all" always draws the day afresh.
    m_rows->SetAllCells({});
}

double MealDay::TotalCalories() const {
    const int rows = m_rows->RowCount();
    QStringList kcal;
    kcal.reserve(rows);
    // The Kcal cells are summed as text by MealList::SumCalories.
    for (int r = 0; r < rows; ++r)
        kcal.append(m_rows->Cell(MealList::Kcal, r));
    return MealList::SumCalories(kcal);
}

Diary::Nutrients MealDay::Nutrients() const {
    return Diary::SumNutrients(Rows());
}

MealFile MealDay::CalFile() const {
    const int rows = m_rows->RowCount();
    QList<QStringList> cells;
    cells.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        // Only the first CalFileFields columns of each row go into the file.
        for (int c = 0; c < MealList::CalFileFields; ++c)
            row.append(m_rows->Cell(c, r));
        cells.append(row);
    }
    // The nutrient columns are the diary's: a list of the user's keeps the five fields.
    MealFile file(MealList::CalFileFields);
    file.SetRows(std::move(cells));
    return file;
}

MealDay::Change::Change(MealDay& day) : m_day(day) {
    // A due new day is started first, so the snapshot is of today's list and yesterday's rows are
    // never compared against.
    m_day.StartNewDayIfDue();
    m_before = m_day.Rows();
    m_day.BeginBatch();
}

MealDay::Change::~Change() {
    // An unchanged list leaves no undo step and writes nothing.
    QList<Diary::Row> after = m_day.Rows();
    if (after != m_before) {
        // The lambda captures the day and not this Change, which is gone by the time undo or redo
        // runs.
        MealDay* day = &m_day;
        auto apply = [day](const QList<Diary::Row>& rows) {
            day->BeginBatch();
            day->SetRows(rows);
            emit day->RowsReplaced();
            day->Store();
            day->EndBatch();
        };
        m_day.m_undo->push(new MealListCommand(apply, std::move(m_before), std::move(after)));
        // The day's file gets the new rows now; undo and redo store again through apply.
        m_day.Store();
    }
    m_day.EndBatch();
}

void MealDay::Undo() {
    // A step of yesterday must not come back into today's list.
    if (StartNewDayIfDue())
        return;
    m_undo->undo();
}

void MealDay::Redo() {
    if (StartNewDayIfDue())
        return;
    m_undo->redo();
}

QDate MealDay::Today() const {
    // A clock given from outside decides the date when set.
    return m_clock ? m_clock() : QDate::currentDate();
}

QString MealDay::TodaysFilePath() const {
    return QDir(m_folder).filePath(Diary::DayFileName(m_day));
}

// Without a file the default result is returned and the list stays as it is. An unreadable file
// blocks every later store so it is not overwritten.
MealDay::LoadResult MealDay::LoadToday() {
    m_day = Today();
    LoadResult result;
    result.Path = TodaysFilePath();
    if (!QFileInfo::exists(result.Path))
        return result;
    QList<Diary::Row> rows;
    int damaged = 0;
    if (!Diary::ReadDay(result.Path, rows, &damaged, &result.Error)) {
        m_blocked = true;
        result.Outcome = Loaded::Unreadable;
    } else if (damaged != 0) {
        // Kept as it is under another name; the day starts anew beside it.
        const QString aside = Diary::AsidePath(m_folder, m_day);
        // If the rename fails, the damaged file stays where it is and storing is blocked.
        if (QFile::rename(result.Path, aside)) {
            result.Outcome = Loaded::KeptAside;
            result.Path = aside;
        } else {
            m_blocked = true;
            result.Outcome = Loaded::LeftAlone;
        }
    } else {
        QList<QStringList> fields;
        fields.reserve(rows.size());
        for (const Diary::Row& row : std::as_const(rows))
            fields.append(Diary::FieldsOf(row));
        AppendRows(std::move(fields));
        result.Outcome = Loaded::Appended;
    }
    return result;
}

bool MealDay::StartNewDayIfDue() {
    const QDate today = Today();
    // Before LoadToday has set a day, no day can be due.
    if (!m_day.isValid() || today == m_day)
        return false;
    // The clock going back is reported only once per day and keeps the list on its later day.
    if (today < m_day) {
        // The earlier day has a file of its own, perhaps full: the list stays with its day.
        if (!m_clockBackReported) {
            m_clockBackReported = true;
            emit ClockWentBack(m_day, today);
        }
        return false;
    }
    // Yesterday's writes are told about as yesterday's, before today's run of failures starts.
    WaitForWrites();
    // Yesterday's rows are in yesterday's file already; they are not carried over.
    m_day = today;
    m_blocked = false;
    m_failureReported = false;
    m_clockBackReported = false;
    m_undo->clear();
    // Emptying the rows fires model signals, so Changed follows as well as RowsReplaced.
    m_rows->SetRowCount(0);
    emit RowsReplaced();
    emit NewDayStarted();
    return true;
}

void MealDay::Store() {
    // Each submission carries a copy of the rows and the need at this moment; a blocked,
    // folderless or undated day writes nothing.
    if (!m_blocked && !m_folder.isEmpty() && m_day.isValid())
        m_writer->Submit({m_folder, m_day, Rows(), m_need ? m_need() : 0, false});
}

void MealDay::StoreNeed() {
    // Only a day that has a diary file keeps a need; the next change writes both anyway.
    if (m_blocked || m_folder.isEmpty() || !m_day.isValid())
        return;
    // Empty rows with the last flag set ask the writer for the need alone.
    m_writer->Submit({m_folder, m_day, {}, m_need ? m_need() : 0, true});
}

void MealDay::TakeWriteResults() {
    // Failures are told once in a run; a later successful write clears the flag, so the next
    // failure is told again.
    for (const DiaryWriter::Result& result : m_writer->TakeResults()) {
        if (result.Written) {
            m_failureReported = false;
        } else if (!m_failureReported) {
            m_failureReported = true;
            emit StoreFailed(result.Path, result.Error);
        }
    }
}

void MealDay::WaitForWrites() {
    // Waiting and then taking the results reports any failure before this call returns.
    m_writer->Wait();
    TakeWriteResults();
}

void MealDay::SetDiaryFolder(const QString& folder) {
    // Pending writes and their failures are settled before the folder changes.
    WaitForWrites();
    m_folder = folder;
}

bool MealDay::IsTodaysFile(const QString& path) {
    // A pending write of today's file is finished first, so the file exists when a write was
    // queued.
    WaitForWrites();
    if (m_folder.isEmpty() || !m_day.isValid())
        return false;
    const QFileInfo today(TodaysFilePath());
    const QFileInfo chosen(path);
    // Both files must exist, since a missing file has no canonical path and two empty paths would
    // otherwise compare equal.
    return today.exists() && chosen.exists() && today.canonicalFilePath() == chosen.canonicalFilePath();
}

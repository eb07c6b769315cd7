#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The weight of the day: one number in kilograms per day, kept in the diary folder
// beside the day's ".cal" and ".need" files as "YYYY-MM-DD.weight". The file holds the
// number with a point and a line break ("72.4\n"), UTF-8 without a byte-order mark,
// and is replaced atomically. A file that is not such a number, or whose number lies
// outside the plausible weight range, reads as no weight and is kept as it is.
namespace WeightLog {

// "2026-12-13.weight".
QString FileName(const QDate& day);
// The day a file name stands for: exactly "YYYY-MM-DD.weight" with a real date.
std::optional<QDate> DayOfFileName(const QString& fileName);

enum class State {
    None,    // no file for the day
    Weight,  // a sound file
    Damaged, // a file that is not one plausible weight (or cannot be read)
};

struct Reading {
    State Status = State::None;
    double Kilograms = 0; // when Status is Weight
};

// The weight kept for the day in the diary folder.
Reading ReadDay(const QString& folder, const QDate& day);

enum class Refusal {
    None,
    OutOfRange,  // outside Bounds' weight range (or not a number)
    DamagedFile, // the day's file is damaged: replacing it needs the user's consent
    WriteFailed, // the system's reason is in error
};

// Stores the day's weight, replacing the day's earlier one. A damaged file of the
// day is never written over unless replaceDamaged is true (the user was asked):
// then it is first moved aside to AsidePath, so its bytes stay. Nothing is written
// when the weight is refused.
Refusal WriteDay(const QString& folder, const QDate& day, double kilograms, bool replaceDamaged = false,
                 QString* error = nullptr);

// Removes the day's weight; a damaged file stays (the user deletes it by hand).
bool RemoveDay(const QString& folder, const QDate& day, QString* error = nullptr);

// A free name in the diary folder for a damaged weight file: "YYYY-MM-DD.damaged-N.weight".
QString AsidePath(const QString& folder, const QDate& day);

struct Entry {
    QDate Date;
    double Kilograms = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// The sound weights of the folder from first to last (both included), oldest first.
QList<Entry> Load(const QString& folder, const QDate& first, const QDate& last);

// A day the user marked as not fully logged: its food is left out of what the intake
// says. The mark is a file "YYYY-MM-DD.partial" beside the day's others; its presence
// is the mark, whatever it holds.
QString PartialFileName(const QDate& day);
bool IsPartial(const QString& folder, const QDate& day);
// Sets or clears the mark; true when the day ends up as asked.
bool SetPartial(const QString& folder, const QDate& day, bool partial, QString* error = nullptr);
// The marked days from first to last (both included).
QSet<QDate> PartialDays(const QString& folder, const QDate& first, const QDate& last);

} // namespace WeightLog

#pragma once

#include "SearchMatch.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>

// What the user eats, read from the diary: how often and how recently each product was
// logged, so that the type-ahead offers it first. It owns the scores and their rule;
// the diary's files stay the diary's.
namespace EatenProducts {

// Each diary day a product appears on adds 0.5 ^ (days before today / HalfLifeDays): a
// food eaten every day of the last month outranks one eaten twice, and one eaten daily
// a year ago has faded.
inline constexpr double HalfLifeDays = 30;
inline constexpr int DaysRead = 365;

// A product as diary rows and the table both name it: exact name and kcal per 100 g.
QString Key(const QString& name, const QString& kcalPer100g);

// The scores of the days from today back DaysRead days (a later day a wrong clock wrote
// counts as today). Damaged or unreadable day files count for nothing.
QHash<QString, float> Read(const QString& diaryFolder, const QDate& today);

// The score of each table row, for SearchMatch::FindBest: row i's product's score, 0
// for products never eaten; cell(column, row) gives the table's text.
SearchMatch::Usage ForRows(const QHash<QString, float>& scores, int rowCount,
                           const std::function<QString(int column, int row)>& cell);

} // namespace EatenProducts

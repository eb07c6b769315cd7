#pragma once

#include "Diary.h"

#include <QList>

class TFendaroMainForm;

// Brackets a handler that may change the meal list. On entry a new day, if one
// has begun, empties the list; on leaving, a list that changed becomes one step
// of the undo history and is stored in today's diary file.
class MealChange {
public:
    explicit MealChange(TFendaroMainForm& form);
    ~MealChange();
    MealChange(const MealChange&) = delete;
    MealChange& operator=(const MealChange&) = delete;

private:
    TFendaroMainForm& m_form;
    QList<Diary::Row> m_before;
};

#pragma once

#include <QObject>

class Edit;

// In the search field, where the focus lands after each change of the list, the
// undo keys belong to the list unless the user has typed there since.
class SearchUndoKeys : public QObject {
public:
    SearchUndoKeys(Edit* search, QObject* parent) : QObject(parent), m_search(search) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Edit* m_search;
};

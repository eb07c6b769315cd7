#pragma once

#include <QString>

class QWidget;

// Every message box and file dialog goes through here, so tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message with one button.
    virtual void Message(const QString& text) = 0;
    // A modal Yes/No question; true for Yes.
    virtual bool Confirm(const QString& text) = 0;
    // Filter in the form "Description (*.ext)|*.ext". Empty result: cancelled.
    virtual QString OpenFile(const QString& filter) = 0;
    virtual QString SaveFile(const QString& filter) = 0;
};

// The real dialogs of the platform.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent) {}
    void Message(const QString& text) override;
    bool Confirm(const QString& text) override;
    QString OpenFile(const QString& filter) override;
    QString SaveFile(const QString& filter) override;

    // "Description (*.ext)|*.ext" to the form Qt's file dialogs take.
    static QString QtFilter(const QString& filter);

private:
    QWidget* m_parent;
};

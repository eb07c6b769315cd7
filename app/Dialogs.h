#pragma once

#include <QString>

#include <memory>

class QFileDialog;
class QMessageBox;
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
    // The open dialog starts in the folder given; the save dialog in the folder of
    // the suggested file, with its name filled in.
    virtual QString OpenFile(const QString& filter, const QString& folder) = 0;
    virtual QString SaveFile(const QString& filter, const QString& suggestedFile) = 0;
};

// The real dialogs of the platform.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent) {}
    void Message(const QString& text) override;
    bool Confirm(const QString& text) override;
    QString OpenFile(const QString& filter, const QString& folder) override;
    QString SaveFile(const QString& filter, const QString& suggestedFile) override;

    // The dialogs as they are shown, before they run.
    std::unique_ptr<QMessageBox> QuestionBox(const QString& text) const;
    std::unique_ptr<QFileDialog> FileDialog(bool save, const QString& filter, const QString& start) const;

    // "Description (*.ext)|*.ext" to the form Qt's file dialogs take.
    static QString QtFilter(const QString& filter);

private:
    QString RunFileDialog(bool save, const QString& filter, const QString& start);

    QWidget* m_parent;
};

#pragma once

#include "Dialogs.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class Edit;
class QComboBox;
class StringGrid;
class TFendaroMainForm;

// Dialogs answered from a script, recording what was asked.
class ScriptedDialogs : public Dialogs {
public:
    void Message(const QString& text) override {
        Messages.append(text);
        if (OnMessage)
            OnMessage(text);
    }
    bool Confirm(const QString& text) override {
        Questions.append(text);
        return ConfirmAnswers.isEmpty() ? false : ConfirmAnswers.takeFirst();
    }
    QString OpenFile(const QString& filter, const QString& folder) override {
        Filters.append(filter);
        DialogStarts.append(folder);
        return OpenAnswers.isEmpty() ? QString() : OpenAnswers.takeFirst();
    }
    QString SaveFile(const QString& filter, const QString& suggestedFile) override {
        Filters.append(filter);
        DialogStarts.append(suggestedFile);
        return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
    }

    QStringList Messages;
    QStringList Questions;
    QStringList Filters;
    // Where each file dialog started: the folder (open) or the suggested file (save).
    QStringList DialogStarts;
    QList<bool> ConfirmAnswers;
    QStringList OpenAnswers;
    QStringList SaveAnswers;
    // Runs while a message is shown, to look at the state at that moment.
    std::function<void(const QString&)> OnMessage;
};

// A private data folder (XDG_DATA_HOME) per test, so the real one is never touched; the
// configuration folder (a remembered data folder) and the runtime folder (the locks) too.
class TestDataHome {
public:
    TestDataHome();
    ~TestDataHome();
    // <home>/Quorvent/Fendaro
    QString DataFolder() const;
    // Writes a file into the data folder (UTF-8 bytes as given).
    void WriteDataFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadDataFile(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldXdg;
    QByteArray m_oldConfig;
    QByteArray m_oldRuntime;
};

// The folder with the shipped product tables.
QString SourceDataFolder();

// A window in a private data folder with scripted dialogs. Files put into the
// data folder before Start() (settings, product tables) are what the window finds.
struct FormFixture {
    TestDataHome Home;
    ScriptedDialogs Dlg;
    std::unique_ptr<TFendaroMainForm> Form;
    // Today's date for the window's diary; empty reads the system clock.
    std::function<QDate()> Clock;
    // The system's interface languages a first start sees; English unless a test says otherwise.
    QStringList SystemLanguages{QStringLiteral("en-US")};

    // Settings file content, written before the window is built ("[Calories]\n..." etc.).
    void WriteIni(const QByteArray& content) const {
        Home.WriteDataFile(QStringLiteral("Fendaro.ini"), content);
    }
    // A product table of the data folder: lines without BOM, LF-terminated.
    void WriteTable(const QString& fileName, const QStringList& lines) const;
    // The same lines as the table of each of the three languages, so a switch finds them again.
    void WriteTables(const QStringList& lines) const;
    // Builds the window (first run unless the settings say otherwise). The bundle is the shipped data.
    // A window built before is destroyed first. The new one holds the data folder's lock.
    TFendaroMainForm& Start(int deviceKind = 1);
    // As Start, but null (and no window) when another program holds the data folder.
    TFendaroMainForm* TryStart(int deviceKind = 1);
    // Closes the window as the user does and returns a file of the data folder as it is then:
    // an edited product table is written on closing, an unchanged one never.
    QByteArray DataFileAfterClosing(const QString& fileName);
    // Builds, shows and activates the window so focus changes are real.
    TFendaroMainForm& StartShown(int deviceKind = 1);
};

// Replaces a field's text as a user does: focus it, select everything, type over it
// (characters outside ASCII arrive as the text of a key of another layout).
void TypeInto(Edit* edit, const QString& text);
// Opens a list and clicks its item, as a user picks one.
void ChooseItem(QComboBox* box, int index);
// Picks a language in the window's list with the keyboard: Home is the first item, End the
// last, an arrow the one in between. False when the list does not show it afterwards (a refused
// switch puts the shown language back).
bool ChooseLanguage(TFendaroMainForm& form, int index);
// The language the window speaks as the user sees it, numbered as in the settings file (1 to 3):
// the item the list shows, when the window's title is in that language too. 0 when the list
// shows no item, -1 when the title disagrees with the list.
int ShownLanguage(const TFendaroMainForm& form);
// Changes one cell of the product table as a user does: clicks the row, chooses "Edit product",
// double-clicks the cell and types the text over it, then Enter. A number column is shown first
// with the details switch.
void EditProductCell(TFendaroMainForm& form, int column, int row, const QString& text);
// Adds a product to the table through the "Add new product" panel: name and kcal per 100 g.
void AddNewProduct(TFendaroMainForm& form, const QString& name, const QString& kcal);
// A left click in the middle of the first cell of a row.
void ClickRow(StringGrid* grid, int row);
// Chooses a product row by clicking, types kg, grams and quantity, clicks "Add product".
void AddProduct(TFendaroMainForm& form, int productRow, const QString& kg, const QString& g,
                const QString& quantity);

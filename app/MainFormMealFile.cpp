// Saving the meal list to a ".cal" file and appending one.
#include "Dialogs.h"
#include "Diary.h"
#include "DiaryTexts.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "MealFile.h"
#include "MealList.h"
#include "MealTexts.h"
#include "StringGrid.h"
#include "TextFile.h"
#include "ValueTexts.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

void TFendaroMainForm::SaveSelectedProductListTable() {
    if (m_meals->RowCount() == 0)
        return;
    // A name with the day, so lists kept day by day need no typing.
    const QString suggested =
        QDir(MealFileDialogFolder())
            .filePath(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".cal"));
    const QString chosen = Dlg().SaveFile(MealTexts::Always(MealTexts::FileFilter, Language()), suggested);
    if (chosen.isEmpty())
        return;

    MealFile file = m_meals->CalFile();

    // The dialog asked about the name the user typed; a different name written
    // in its place would otherwise be replaced without a word.
    const QString target = MealFile::PathFor(chosen);
    // The diary's files are the program's own: a list of the user's there would mix with them.
    if (IsInsideDataFolder(target)) {
        Dlg().Message(MealTexts::Always(DiaryTexts::SaveIntoDataFolderMessage, Language()));
        return;
    }
    if (target != chosen && QFileInfo::exists(target) && !(QFileInfo(target) == QFileInfo(chosen))) {
        if (!Dlg().Confirm(MealTexts::Always(MealTexts::ReplaceFileQuestion, Language()) + u'\n' +
                           QDir::toNativeSeparators(target)))
            return;
    }
    RememberMealFileFolder(target);
    if (!file.write(target))
        Dlg().Message(MealTexts::Always(MealTexts::CannotSaveMessage, Language()) + u'\n' +
                      QDir::toNativeSeparators(target) + u'\n' + file.errorString());
}

void TFendaroMainForm::LoadSelectedProductListTable() {
    const QString chosen =
        Dlg().OpenFile(MealTexts::Always(MealTexts::FileFilter, Language()), MealFileDialogFolder());
    if (chosen.isEmpty())
        return;
    RememberMealFileFolder(chosen);
    // Today's own file is already in the list; twice is rarely meant.
    if (m_meals->IsTodaysFile(chosen) &&
        !Dlg().Confirm(MealTexts::Always(DiaryTexts::AppendTodayQuestion, Language())))
        return;
    const MealDay::Change change(*m_meals);

    // A list of the user's has five fields a line; one kept by the diary has every field of a row.
    MealFile file(MealList::ColumnCount);
    if (TextFile::fexists(chosen)) {
        // Opening worked but reading may not (a folder, a device error): keep the list as it is.
        if (!file.read(chosen))
            Dlg().Message(MealTexts::Always(MealTexts::CannotReadMessage, Language()) + u'\n' + chosen +
                          u'\n' + file.errorString());
        else if (!file.ReadCleanly())
            TellNotReadCleanly(chosen);
        if (file.RefusedLines() > 0)
            Dlg().Message(ValueTexts::MealLinesRefusedMessage(Language(), chosen, file.RefusedLines()));
    } else {
        Dlg().Message(QString::fromUtf8(MealTexts::UnableToFindFile) + u'\n' + chosen);
    }
    // Nutrients are not in a user's file: the product table has them for rows it knows.
    const Diary::ProductTableView products = ProductsToMatch();
    m_meals->AppendRows(file.Rows(), &products);
}

namespace {

bool IsSameOrInside(const QString& folder, const QString& outer) {
    const QString inner = QFileInfo(folder).canonicalFilePath();
    const QString top = QFileInfo(outer).canonicalFilePath();
    if (inner.isEmpty() || top.isEmpty())
        return false;
    return inner == top || inner.startsWith(top.endsWith(u'/') ? top : top + u'/');
}

} // namespace

QString TFendaroMainForm::MealFileDialogFolder() const {
    // The data folder holds the files the program manages itself; a list kept
    // there is easily lost or mistaken for one of them.
    if (!m_lastMealFileFolder.isEmpty() && QFileInfo(m_lastMealFileFolder).isDir() &&
        !IsSameOrInside(m_lastMealFileFolder, DataFolderPath))
        return m_lastMealFileFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TFendaroMainForm::RememberMealFileFolder(const QString& chosenFile) {
    m_lastMealFileFolder = QFileInfo(chosenFile).absolutePath();
}

void TFendaroMainForm::MenuItemSaveSelectedProductsListClick(QObject*) {
    SaveSelectedProductListTable();
}
void TFendaroMainForm::MenuItemLoadSelectedProductsListClick(QObject*) {
    LoadSelectedProductListTable();
}

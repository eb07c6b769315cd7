// Saving the meal list to a ".cal" file and appending one.
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "MealList.h"
#include "MealTexts.h"
#include "StringGrid.h"
#include "TextFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>

void TFendaroMainForm::SaveSelectedProductListTable() {
    const StringGrid* meal = SelectedProductstListStringGrid;
    const int rows = meal->RowCount();
    if (rows == 0)
        return;
    // A name with the day, so lists kept day by day need no typing.
    const QString suggested =
        QDir(MealFileDialogFolder())
            .filePath(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".cal"));
    const QString chosen = Dlg().SaveFile(QString::fromUtf8(MealTexts::CalFileFilter), suggested);
    if (chosen.isEmpty())
        return;

    QStringList lines;
    lines.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        WorkingLine = meal->Cell(0, r);
        for (int c = 1; c <= 4; ++c)
            WorkingLine += u';' + meal->Cell(c, r);
        WorkingLine += u';';
        lines.append(WorkingLine);
    }

    // The dialog asked about the name the user typed; a different name written
    // in its place would otherwise be replaced without a word.
    const QString target = MealList::CalFilePath(chosen);
    if (target != chosen && QFileInfo::exists(target) && !(QFileInfo(target) == QFileInfo(chosen))) {
        if (!Dlg().Confirm(MealTexts::Always(MealTexts::ReplaceFileQuestion, Language) + u'\n' +
                           QDir::toNativeSeparators(target)))
            return;
    }
    RememberMealFileFolder(target);
    QString error;
    if (!TextFile::WriteLines(target, lines, &error))
        Dlg().Message(MealTexts::Always(MealTexts::CannotSaveMessage, Language) + u'\n' +
                      QDir::toNativeSeparators(target) + u'\n' + error);
}

void TFendaroMainForm::LoadSelectedProductListTable() {
    const QString chosen =
        Dlg().OpenFile(QString::fromUtf8(MealTexts::CalFileFilter), MealFileDialogFolder());
    if (chosen.isEmpty())
        return;
    WorkingFilePath = chosen;
    RememberMealFileFolder(chosen);

    QStringList lines;
    if (TextFile::fexists(WorkingFilePath)) {
        QString error;
        bool clean = true;
        // Opening worked but reading may not (a folder, a device error): keep the list as it is.
        if (!TextFile::ReadLines(WorkingFilePath, lines, &error, &clean)) {
            lines.clear();
            Dlg().Message(MealTexts::Always(MealTexts::CannotReadMessage, Language) + u'\n' +
                          WorkingFilePath + u'\n' + error);
        } else if (!clean) {
            TellNotReadCleanly(WorkingFilePath);
        }
    } else {
        Dlg().Message(QString::fromUtf8(MealTexts::UnableToFindFile) + u'\n' + WorkingFilePath);
    }

    StringGrid* meal = SelectedProductstListStringGrid;
    const int old = meal->RowCount();
    // The grid counts rows in an int; lines beyond that cannot be shown.
    const int added = static_cast<int>(qMin<qsizetype>(lines.size(), qsizetype(INT_MAX) - old));
    meal->SetRowCount(old + added);
    for (int i = 0; i < added; ++i) {
        WorkingLine = lines.at(i);
        const std::array<QString, 5> fields = TextFile::SplitFields(WorkingLine);
        for (int c = 0; c < 5; ++c)
            meal->SetCell(c, old + i, fields[size_t(c)]);
    }
    CalculateTotalCalories();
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

// The product table files: data folder, first-run copy, loader and writer.
#include "DataFolderLock.h"
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "FileTexts.h"
#include "InterfaceTexts.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "ProductTableTexts.h"
#include "SearchMatch.h"
#include "StringGrid.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace {

bool HoldsTables(const QString& dir) {
    for (int language = 1; language <= 3; ++language)
        if (QFileInfo::exists(QDir(dir).filePath(ProductTable::FileName(language))))
            return true;
    return false;
}

} // namespace

QString TFendaroMainForm::FindBundleFolder() {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        // A build tree, and an installation moved as a whole: bin/ beside share/.
        appDir + QStringLiteral("/../share/Quorvent/Fendaro"),
        // Inside a macOS application bundle (appDir is Contents/MacOS).
        appDir + QStringLiteral("/Library/Application Support/Quorvent/Fendaro"),
        appDir + QStringLiteral("/../Resources/Quorvent/Fendaro"),
        QStringLiteral(FENDARO_INSTALLED_DATA_DIR),
    };
    for (const QString& dir : candidates)
        if (HoldsTables(dir))
            return QDir::cleanPath(dir);
    return QDir::cleanPath(candidates.first());
}

void TFendaroMainForm::SetUpDataFolder() {
    DataFolderPath = DataFolderLock::DefaultFolder();
    BundleFolderPath = m_bundleOverride.isEmpty() ? FindBundleFolder() : m_bundleOverride;
    // The settings hold age, height and weight: the folder is its owner's alone.
    if (DataFolderPath.isEmpty() || !TextFile::MakePrivatePath(DataFolderPath))
        return; // no paths: the settings read gives defaults, the loader reports the missing table
    const QDir dataFolder(DataFolderPath);
    IniFilePath = dataFolder.filePath(QStringLiteral("Fendaro.ini"));
    EnglishProductListFilePath = dataFolder.filePath(ProductTable::FileName(1));
    RussianProductListFilePath = dataFolder.filePath(ProductTable::FileName(2));
    LithuanianProductListFilePath = dataFolder.filePath(ProductTable::FileName(3));
    const QString targets[] = {EnglishProductListFilePath, RussianProductListFilePath,
                               LithuanianProductListFilePath};
    for (int language = 1; language <= 3; ++language) {
        const QString& target = targets[language - 1];
        WorkingFilePath = QDir(BundleFolderPath).filePath(ProductTable::FileName(language));
        // Never overwrite: the user's edits live in the data folder copy. Whatever stands
        // at the name (a dangling link, a pipe) is left to the loader to report.
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            continue;
        // A table missing from the bundle is not fatal: the loader reports it in DebugText.
        // The copy is the user's, writable and private, whatever the bundle's modes.
        QByteArray bytes;
        if (TextFile::ReadBytes(WorkingFilePath, bytes))
            TextFile::WriteBytes(target, bytes);
    }
}

void TFendaroMainForm::LoadProductListTable() {
    switch (Language) {
    case 1:
        WorkingFilePath = EnglishProductListFilePath;
        break;
    case 2:
        WorkingFilePath = RussianProductListFilePath;
        break;
    case 3:
        WorkingFilePath = LithuanianProductListFilePath;
        break;
    default:
        // No table belongs to an unknown language; whatever path was last in use is not it.
        WorkingFilePath.clear();
        break;
    }
    if (IsKnownLanguage(Language))
        CurrentProductText->setText(LoadingProductListMessage(Language));
    // Let the loading text be drawn before a long read.
    QCoreApplication::processEvents();
    // The old names go before the new table is read, so the two never take room at once;
    // nothing searches them until the new ones are in.
    ProductNamesLowerCase.clear();
    ProductTableFile file;
    RememberProductTableOnDisk(WorkingFilePath);
    if (!file.read(WorkingFilePath, ProductStringGrid->ColumnCount())) {
        DebugText->show();
        DebugText->setText(QStringLiteral("Error: Unable to find product list file file\n") +
                           WorkingFilePath);
    } else if (!file.ReadCleanly()) {
        TellNotReadCleanly(WorkingFilePath);
    }
    ProductTable::CompactRows rows = file.TakeRows();
    // One model reset for the whole table; the decoded file becomes the cells' text.
    StringGridModel* model = ProductStringGrid->Model();
    model->SetTable(std::move(rows.Text), std::move(rows.Cells), std::move(rows.Order));
    const int count = model->RowCount();
    qsizetype units = 0;
    for (int r = 0; r < count; ++r)
        units += model->CellView(ProductTable::Name, r).size();
    // Room for the first added products too.
    ProductNamesLowerCase.reserve(count + 1024, units + units / 16 + 1024 * 64);
    for (int r = 0; r < count; ++r)
        ProductNamesLowerCase.AppendName(model->CellView(ProductTable::Name, r));
    CalculateTableHowMuchPerDayYouCanEat();
}

void TFendaroMainForm::SaveProductListTable() {
    if (!ProductListTableChanged)
        return;
    QString path;
    switch (Language) {
    case 1:
        path = EnglishProductListFilePath;
        break;
    case 2:
        path = RussianProductListFilePath;
        break;
    case 3:
        path = LithuanianProductListFilePath;
        break;
    default:
        // No file belongs to an unknown language: there is nowhere to keep the edits.
        ProductListTableChanged = false;
        return;
    }
    // Another program's edits since the load are not replaced without asking; No keeps
    // the table marked as changed, so closing still asks before anything is lost.
    if (!path.isEmpty() && ProductTableChangedOnDisk(path) &&
        !Dlg().Confirm(FileTexts::Text(FileTexts::TableChangedOnDiskQuestion, Language) + u'\n' +
                       QDir::toNativeSeparators(path)))
        return;
    QString error;
    ProductTableFile file;
    if (path.isEmpty()) {
        error = ProductTableTexts::NoDataFolderReason(Language);
    } else if (file.write(path, ProductStringGrid->Model()->Table())) {
        ProductListTableChanged = false;
        RememberProductTableOnDisk(path);
        return;
    } else {
        error = file.errorString();
    }
    // The table stays marked as changed, so the next language switch or close tries again.
    Dlg().Message(ProductTableTexts::CannotSaveMessage(Language) + u'\n' +
                  (path.isEmpty() ? DataFolderPath : path) + u'\n' + error);
}

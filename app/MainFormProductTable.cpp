// The product table files: data folder, first-run copy, loader and writer.
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "StringGrid.h"
#include "TextFile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>

#include <algorithm>

QString TFendaroMainForm::FindBundleFolder() {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        appDir + QStringLiteral("/../share/Quorvent/Fendaro"),     // build tree and relocated install
        appDir + QStringLiteral("/../Resources/Quorvent/Fendaro"), // macOS bundle
        QStringLiteral(FENDARO_INSTALLED_DATA_DIR),
    };
    for (const QString& dir : candidates)
        if (QFileInfo::exists(dir + QStringLiteral("/Fendaro_en.txt")))
            return QDir::cleanPath(dir);
    return QDir::cleanPath(candidates.first());
}

void TFendaroMainForm::SetUpDataFolder() {
    DataFolderPath = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                         .filePath(QStringLiteral("Quorvent/Fendaro"));
    BundleFolderPath = m_bundleOverride.isEmpty() ? FindBundleFolder() : m_bundleOverride;
    if (!QDir().mkpath(DataFolderPath))
        return;
    const QDir data(DataFolderPath);
    IniFilePath = data.filePath(QStringLiteral("Fendaro.ini"));
    EnglishProductListFilePath = data.filePath(QStringLiteral("Fendaro_en.txt"));
    RussianProductListFilePath = data.filePath(QStringLiteral("Fendaro_ru.txt"));
    LithuanianProductListFilePath = data.filePath(QStringLiteral("Fendaro_lt.txt"));
    const QString names[] = {QStringLiteral("Fendaro_en.txt"), QStringLiteral("Fendaro_ru.txt"),
                             QStringLiteral("Fendaro_lt.txt")};
    const QString targets[] = {EnglishProductListFilePath, RussianProductListFilePath,
                               LithuanianProductListFilePath};
    for (int i = 0; i < 3; ++i) {
        WorkingFilePath = QDir(BundleFolderPath).filePath(names[i]);
        if (!QFileInfo::exists(targets[i]))
            QFile::copy(WorkingFilePath, targets[i]); // a failure shows later as a missing table
    }
}

void TFendaroMainForm::LoadProductListTable() {
    QStringList lines;
    switch (Language) {
    case 1:
        CurrentProductText->setText(QStringLiteral("Loading product list table..."));
        WorkingFilePath = EnglishProductListFilePath;
        break;
    case 2:
        CurrentProductText->setText(QStringLiteral("Идёт загрузка списка продуктов..."));
        WorkingFilePath = RussianProductListFilePath;
        break;
    case 3:
        CurrentProductText->setText(QStringLiteral("Kraunama produktų sąrašo lentelė..."));
        WorkingFilePath = LithuanianProductListFilePath;
        break;
    default:
        break;
    }
    CurrentProductText->repaint();
    QCoreApplication::processEvents();
    QString error;
    if (!TextFile::fexists(WorkingFilePath) || !TextFile::ReadLines(WorkingFilePath, lines, &error)) {
        DebugText->show();
        DebugText->setText(QStringLiteral("Error: Unable to find product list file file\n") +
                           WorkingFilePath);
        lines.clear();
    }
    ProductNamesLowerCase.clear();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.emplace_back(collator.sortKey(lines.at(i)), i);
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    const int columns = ProductStringGrid->ColumnCount();
    std::vector<QString> cells(keys.size() * size_t(columns));
    ProductNamesLowerCase.reserve(lines.size());
    for (size_t r = 0; r < keys.size(); ++r) {
        const auto fields = TextFile::SplitFields(lines.at(keys[r].second));
        for (int c = 0; c < 5 && c < columns; ++c)
            cells[r * size_t(columns) + size_t(c)] = fields[size_t(c)];
        ProductNamesLowerCase.append(fields[0].toLower());
    }
    ProductStringGrid->Model()->SetAllCells(std::move(cells));
    CalculateTableHowMuchPerDayYouCanEat();
}

void TFendaroMainForm::SaveProductListTable() {
    if (!ProductListTableChanged)
        return;
    QStringList lines;
    lines.reserve(ProductStringGrid->RowCount());
    for (int r = 0; r < ProductStringGrid->RowCount(); ++r) {
        WorkingLine = TextFile::JoinFields({ProductStringGrid->Cell(0, r), ProductStringGrid->Cell(1, r),
                                            ProductStringGrid->Cell(2, r), ProductStringGrid->Cell(3, r),
                                            ProductStringGrid->Cell(4, r)});
        lines.append(WorkingLine);
    }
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
        return;
    }
    QString error;
    if (!TextFile::WriteLines(path, lines, &error)) {
        Dlg().Message(QStringLiteral("Unable to save the product list table\n%1\n%2").arg(path, error));
        return; // stays marked as changed
    }
    ProductListTableChanged = false;
}

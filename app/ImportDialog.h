#pragma once

#include "FoodImport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class QTimer;

// The import of a food table from a CSV or TSV file (or an Open Food Facts export): the
// file, its separator and layout, which column holds what, a country filter and the
// language whose table takes the products, with a preview of the first rows as they
// will be added. The import runs on a thread of its own with its progress shown; Cancel
// (or closing the dialog) stops it with the table unchanged. The report stays shown.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // tablePath: the product table file of a language (1 to 3). prepare: called before a
    // table is written, on this thread; false refuses the import (its message given).
    using TablePath = std::function<QString(int language)>;
    using Prepare = std::function<bool(int language)>;
    ImportDialog(int language, int tableLanguage, Dialogs& dialogs, TablePath tablePath, Prepare prepare,
                 QWidget* parent);
    ~ImportDialog() override;

    bool Running() const;
    // The last report, as shown.
    QString ReportText() const;

    // The controls, to drive them as a user does.
    QLineEdit* FileEdit() const { return m_file; }
    QPushButton* ChooseButton() const { return m_choose; }
    QComboBox* SeparatorBox() const { return m_separator; }
    QComboBox* PresetBox() const { return m_preset; }
    QComboBox* ColumnBox(FoodImport::Column column) const { return m_columns[int(column)]; }
    QLineEdit* CountryEdit() const { return m_country; }
    QComboBox* TableBox() const { return m_table; }
    QTableWidget* PreviewTable() const { return m_preview; }
    QProgressBar* ProgressBar() const { return m_progressBar; }
    QPushButton* ImportButton() const { return m_import; }
    QPushButton* CancelButton() const { return m_cancel; }

signals:
    // The table of this language now holds the imported products.
    void Imported(int language);

public slots:
    void reject() override;

private:
    void ChooseFile();
    void ReadHeader();  // the file's columns into the column lists, then the preview
    void ApplyPreset(); // the columns of the layout chosen
    void UpdatePreview();
    FoodImport::Mapping CurrentMapping() const;
    char CurrentSeparator() const;
    bool Quoted() const;
    void Start();
    void ShowProgress();
    void Finished();
    void SetRunning(bool running);

    int m_language;
    Dialogs& m_dialogs;
    TablePath m_tablePath;
    Prepare m_prepare;
    QStringList m_header;
    bool m_applying = false;
    bool m_closeWhenDone = false; // closing was asked for while the import ran
    QString m_report;

    QLineEdit* m_file;
    QPushButton* m_choose;
    QComboBox* m_separator;
    QComboBox* m_preset;
    QList<QComboBox*> m_columns;
    QLineEdit* m_country;
    QComboBox* m_table;
    QTableWidget* m_preview;
    QProgressBar* m_progressBar;
    QLabel* m_status;
    QPushButton* m_import;
    QPushButton* m_cancel;

    QThread* m_thread = nullptr;
    QTimer* m_timer;
    QElapsedTimer m_clock;
    int m_jobLanguage = 0;
    std::unique_ptr<FoodImport::Progress> m_progress;
    FoodImport::Result m_result;
};

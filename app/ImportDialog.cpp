/*
 * Imports foods from a delimited text file into the product table of a chosen language. Choosing
 * or typing a file runs ReadHeader, which fills each column box with the header fields.
 * ApplyPreset then sets the boxes from a guess or from the Open Food Facts layout, and
 * UpdatePreview converts the first rows to show how they will read. Start runs FoodImport::Run on
 * a QThread, sharing a Progress object that a timer polls and that Cancel, closing and the
 * destructor set to stop the run. Finished turns the result into a report. m_applying keeps the
 * column boxes from refreshing the preview while code fills them.
 */
#include "ImportDialog.h"

#include "DelimitedReader.h"
#include "Dialogs.h"
#include "FileReasonTexts.h"
#include "ImportTexts.h"
#include "Languages.h"
#include "ProductTableTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using FoodImport::Column;

namespace {

// At most this many data rows after the header are converted for the preview.
constexpr int PreviewRows = 8;
// Index order of the preset box items added in the constructor.
enum Preset { OwnColumns, OpenFoodFacts };

// Labels end in a colon; accessible names and preview headers use the text without it.
QString WithoutColon(const QString& text) {
    return text.endsWith(u':') ? text.chopped(1) : text;
}

} // namespace

// Builds the file, layout, column, filter and preview controls, the progress row and the buttons,
// and wires them. It ends by reading the header of the still empty file field, which gives each
// column box its no-column item.
ImportDialog::ImportDialog(int language, int tableLanguage, Dialogs& dialogs, TablePath tablePath,
                           Prepare prepare, QWidget* parent)
    : QDialog(parent), m_language(language), m_dialogs(dialogs), m_tablePath(std::move(tablePath)),
      m_prepare(std::move(prepare)) {
    using namespace ImportTexts;
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(Title(language));

    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("ImportFileEdit"));
    m_choose = new QPushButton(ImportTexts::ChooseFileButton(language), this);
    m_choose->setObjectName(QStringLiteral("ImportChooseButton"));
    m_separator = new QComboBox(this);
    m_separator->setObjectName(QStringLiteral("ImportSeparatorBox"));
    // Item 0 leaves the separator to detection; items 1 to 3 match the table in CurrentSeparator.
    m_separator->addItems({SeparatorDetected(language), SeparatorComma(language),
                           SeparatorSemicolon(language), SeparatorTab(language)});
    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("ImportPresetBox"));
    m_preset->addItems({PresetOwnColumns(language), PresetOpenFoodFacts(language)});
    m_country = new QLineEdit(this);
    m_country->setObjectName(QStringLiteral("ImportCountryEdit"));
    m_country->setPlaceholderText(CountryHint(language));
    m_table = new QComboBox(this);
    m_table->setObjectName(QStringLiteral("ImportTableBox"));
    // Each item carries its language number as data, which Start reads as the target table.
    for (const Languages::Language& each : Languages::All)
        m_table->addItem(QString::fromUtf8(each.NativeName), each.Number);
    // An unknown table language falls back to the first item, since findData then returns -1.
    m_table->setCurrentIndex(std::max(0, m_table->findData(tableLanguage)));

    auto* top = new QFormLayout;
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_choose);
    // Makes a label for the buddy and gives the buddy the label's text, without the colon, as its
    // accessible name.
    auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        buddy->setAccessibleName(WithoutColon(text));
        return l;
    };
    top->addRow(label(FileLabel(language), m_file), fileRow);
    m_choose->setAccessibleName(ChooseFileButton(language));
    auto* layoutRow = new QHBoxLayout;
    layoutRow->addWidget(m_preset, 1);
    layoutRow->addWidget(label(SeparatorLabel(language), m_separator));
    layoutRow->addWidget(m_separator);
    top->addRow(label(PresetLabel(language), m_preset), layoutRow);

    // Two columns of column choices: thirteen rows would not fit a small screen.
    auto* grid = new QGridLayout;
    for (int c = 0; c < int(Column::Count); ++c) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("ImportColumnBox%1").arg(c));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(10);
        m_columns.append(box);
        // Boxes fill the first pair of grid columns top to bottom, then the second pair. For
        // example, a Count of 13 gives half = 7: column 6 goes to row 6 at grid column 0, and
        // column 7 to row 0 at grid column 2, with its box in grid column 3.
        const int half = (int(Column::Count) + 1) / 2;
        grid->addWidget(label(ColumnLabels[c](language), box), c % half, (c / half) * 2);
        grid->addWidget(box, c % half, (c / half) * 2 + 1);
        // Only changes made by the user refresh the preview; ReadHeader and ApplyPreset set
        // m_applying while they fill the boxes.
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_applying)
                UpdatePreview();
        });
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(label(CountryLabel(language), m_country));
    filterRow->addWidget(m_country, 1);
    filterRow->addWidget(label(TableLabel(language), m_table));
    filterRow->addWidget(m_table);

    // Six preview columns: the name, kcal, protein, fat and carbohydrate, and a note for a skip
    // reason or a kJ conversion.
    m_preview = new QTableWidget(0, 6, this);
    m_preview->setObjectName(QStringLiteral("ImportPreviewTable"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setTabKeyNavigation(false);
    m_preview->setHorizontalHeaderLabels({WithoutColon(ColumnLabels[int(Column::Name)](language)),
                                          WithoutColon(ColumnLabels[int(Column::KcalPer100g)](language)),
                                          WithoutColon(ColumnLabels[int(Column::Protein)](language)),
                                          WithoutColon(ColumnLabels[int(Column::Fat)](language)),
                                          WithoutColon(ColumnLabels[int(Column::Carbohydrate)](language)),
                                          NoteColumn(language)});
    m_preview->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_preview->verticalHeader()->hide();
    auto* previewLabel = label(PreviewLabel(language), m_preview);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ImportProgressBar"));
    m_progressBar->setAccessibleName(ProgressName(language));
    m_progressBar->setRange(0, 1000);
    m_progressBar->setValue(0);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("ImportStatusLabel"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_import = new QPushButton(ImportTexts::ImportButton(language), this);
    m_import->setObjectName(QStringLiteral("ImportStartButton"));
    m_import->setAccessibleName(ImportTexts::ImportButton(language));
    // Enter in a field takes its text; the import starts only when asked for.
    m_import->setAutoDefault(false);
    m_cancel = new QPushButton(ImportTexts::CloseButton(language), this);
    m_cancel->setObjectName(QStringLiteral("ImportCancelButton"));
    m_cancel->setAccessibleName(ImportTexts::CloseButton(language));
    m_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progressBar, 1);
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(filterRow);
    layout->addWidget(previewLabel);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    // Progress is polled every 100 ms from the shared Progress object rather than signalled by the
    // worker thread.
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] { ShowProgress(); });
    connect(m_choose, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(m_file, &QLineEdit::editingFinished, this, [this] { ReadHeader(); });
    // A different separator splits the fields differently, so the header is read again.
    connect(m_separator, &QComboBox::currentIndexChanged, this, [this] { ReadHeader(); });
    connect(m_preset, &QComboBox::currentIndexChanged, this, [this] {
        ApplyPreset();
        UpdatePreview();
    });
    // A new country tag can change which rows are kept, so the preview is rebuilt.
    connect(m_country, &QLineEdit::editingFinished, this, [this] { UpdatePreview(); });
    connect(m_import, &QPushButton::clicked, this, [this] { Start(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // Cancel stops the import and leaves its outcome shown; Close closes.
        if (m_thread) {
            m_progress->Cancel = true;
            m_cancel->setEnabled(false);
        } else {
            reject();
        }
    });
    ReadHeader();
}

// Sets the cancel flag and waits for the thread before deleting it, because the thread reads
// m_progress and writes m_result, both members of this dialog.
ImportDialog::~ImportDialog() {
    // Closed with the window while it runs: the table is left as it was.
    if (m_thread) {
        m_progress->Cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool ImportDialog::Running() const {
    return m_thread != nullptr;
}

QString ImportDialog::ReportText() const {
    return m_report;
}

// Escape and closing the window also come here. While an import runs, this only asks for a cancel
// and sets m_closeWhenDone; Finished closes the dialog afterwards.
void ImportDialog::reject() {
    // A running import is stopped first; the dialog closes once the table is safe.
    if (m_thread) {
        m_progress->Cancel = true;
        m_closeWhenDone = true;
        return;
    }
    QDialog::reject();
}

// Opens the picker in the current file's folder, or the home folder when the field is empty. It
// shows the chosen path with native separators and reads its header; a cancelled picker changes
// nothing.
void ImportDialog::ChooseFile() {
    const QString start =
        m_file->text().isEmpty() ? QDir::homePath() : QFileInfo(m_file->text()).absolutePath();
    const QString path = m_dialogs.OpenFile(ImportTexts::FileFilter(m_language), start);
    if (path.isEmpty())
        return;
    m_file->setText(QDir::toNativeSeparators(path));
    ReadHeader();
}

// Indexes 1 to 3 pick from the table. Index 0 means detection and returns 0, except under the Open
// Food Facts preset, which gives a tab.
char ImportDialog::CurrentSeparator() const {
    static const char separators[] = {0, ',', ';', '\t'};
    const int index = m_separator->currentIndex();
    return index > 0 && index < 4 ? separators[index]
                                  : (m_preset->currentIndex() == OpenFoodFacts ? '\t' : 0);
}

// Quoting applies to own-column files (RFC 4180 in UpdatePreview); the Open Food Facts export is
// read with none.
bool ImportDialog::Quoted() const {
    // The export never quotes a field and puts quotes inside names.
    return m_preset->currentIndex() != OpenFoodFacts;
}

// Reads only the first record and rebuilds every column box as the no-column item plus the header
// fields; read errors show in the status and leave the header empty. A header with both
// product_name and code switches the preset, whose change signal applies it and previews, so the
// function returns early. Otherwise the current preset is applied and previewed here.
void ImportDialog::ReadHeader() {
    m_header.clear();
    m_status->clear();
    const QString path = QDir::fromNativeSeparators(m_file->text().trimmed());
    if (!path.isEmpty()) {
        DelimitedReader reader;
        QStringList fields;
        if (!reader.Open(path)) {
            m_status->setText(ImportTexts::CannotReadMessage(m_language) + u' ' +
                              FileReasonTexts::Reason(reader.ErrorString(), m_language));
        } else {
            // Unlike CurrentSeparator, index 0 passes 0 even under the Open Food Facts preset, so
            // the reader detects the header's own separator.
            reader.SetSeparator(m_separator->currentIndex() > 0 ? CurrentSeparator() : char(0));
            // A failed Next with no error text leaves the header empty and the status blank.
            if (reader.Next(fields))
                m_header = fields;
            else if (!reader.ErrorString().isEmpty())
                m_status->setText(ImportTexts::CannotReadMessage(m_language) + u' ' +
                                  FileReasonTexts::Reason(reader.ErrorString(), m_language));
        }
    }
    m_applying = true;
    for (QComboBox* box : std::as_const(m_columns)) {
        box->clear();
        box->addItem(ImportTexts::NoColumn(m_language));
        box->addItems(m_header);
    }
    m_applying = false;
    // An export of that layout is known by its columns.
    const bool off =
        m_header.contains(QStringLiteral("product_name")) && m_header.contains(QStringLiteral("code"));
    if (off && m_preset->currentIndex() != OpenFoodFacts) {
        m_preset->setCurrentIndex(OpenFoodFacts); // applies it
        return;
    }
    ApplyPreset();
    UpdatePreview();
}

// Mapping indexes are header positions, with -1 for none; adding 1 skips the no-column item at box
// index 0.
void ImportDialog::ApplyPreset() {
    const FoodImport::Mapping mapping = m_preset->currentIndex() == OpenFoodFacts
                                            ? FoodImport::OpenFoodFacts(m_header)
                                            : FoodImport::Guess(m_header);
    m_applying = true;
    for (int c = 0; c < int(Column::Count); ++c)
        m_columns[c]->setCurrentIndex(mapping.Index[size_t(c)] + 1);
    m_applying = false;
}

// The reverse of ApplyPreset: box index 0 becomes -1 (no column), and box index 3 becomes header
// field 2.
FoodImport::Mapping ImportDialog::CurrentMapping() const {
    FoodImport::Mapping mapping;
    for (int c = 0; c < int(Column::Count); ++c)
        mapping.Index[size_t(c)] = m_columns[c]->currentIndex() - 1;
    mapping.CountryTag = m_country->text().trimmed();
    // A table separated by ";" or tabs may write decimal commas; one separated by commas cannot.
    mapping.DecimalComma = CurrentSeparator() != ',';
    return mapping;
}

// Clears the preview. For a file and a usable mapping, it reopens the file, skips the header and
// converts up to PreviewRows rows. Skipped rows show their raw name field and the skip reason;
// kept rows show the converted values to one decimal, with a note when kcal came from kJ. A file
// that cannot be opened leaves the preview empty.
void ImportDialog::UpdatePreview() {
    m_preview->setRowCount(0);
    const QString path = QDir::fromNativeSeparators(m_file->text().trimmed());
    const FoodImport::Mapping mapping = CurrentMapping();
    if (path.isEmpty() || !mapping.Usable())
        return;
    DelimitedReader reader;
    if (!reader.Open(path))
        return;
    reader.SetSeparator(CurrentSeparator());
    reader.SetQuoting(Quoted() ? DelimitedReader::Quoting::Rfc4180 : DelimitedReader::Quoting::None);
    QStringList fields;
    if (!reader.Next(fields))
        return;
    // A separator the header showed: the rows are read with the same one.
    FoodImport::Mapping forRows = mapping;
    // The decimal comma follows the separator the reader actually used, so a detected comma turns
    // it off.
    forRows.DecimalComma = reader.Separator() != ',';
    FoodImport::Product product;
    while (m_preview->rowCount() < PreviewRows && reader.Next(fields)) {
        const FoodImport::Skip skip = FoodImport::Convert(fields, forRows, product);
        const int row = m_preview->rowCount();
        m_preview->insertRow(row);
        auto set = [&](int column, const QString& text) {
            m_preview->setItem(row, column, new QTableWidgetItem(text));
        };
        auto number = [](const std::optional<double>& value) {
            // A missing nutrient stays blank rather than showing 0.
            return value ? QString::number(*value, 'f', 1) : QString();
        };
        if (skip != FoodImport::Skip::None) {
            set(0, fields.value(mapping[Column::Name]));
            set(5, ImportTexts::SkipReasons[int(skip)](m_language));
            continue;
        }
        set(0, product.Name);
        set(1, QString::number(product.Kcal, 'f', 1));
        set(2, number(product.Protein));
        set(3, number(product.Fat));
        set(4, number(product.Carbohydrate));
        if (product.FromKj)
            set(5, ImportTexts::FromKjNote(m_language));
    }
}

// Checks in order: an import already running, a file path, a header, a usable mapping, the
// optional prepare step for the target language, and a table path. Any failure returns before a
// thread exists. The job is copied into the thread's lambda, while the Progress stays owned by
// m_progress so the dialog can poll and cancel it.
void ImportDialog::Start() {
    if (m_thread)
        return;
    const QString path = QDir::fromNativeSeparators(m_file->text().trimmed());
    if (path.isEmpty()) {
        m_dialogs.Message(ImportTexts::NoFileMessage(m_language));
        m_file->setFocus();
        return;
    }
    // Reads the header once more when none was read, so the mapping below is built from the file's
    // columns.
    if (m_header.isEmpty())
        ReadHeader();
    FoodImport::Job job;
    job.Columns = CurrentMapping();
    if (!job.Columns.Usable()) {
        m_dialogs.Message(ImportTexts::NoMappingMessage(m_language));
        m_columns[int(Column::Name)]->setFocus();
        return;
    }
    m_jobLanguage = m_table->currentData().toInt();
    // The prepare callback can stop the import for that table language; it is optional.
    if (m_prepare && !m_prepare(m_jobLanguage))
        return;
    job.Source = path;
    job.Separator = CurrentSeparator();
    job.Quoted = Quoted();
    job.Table = m_tablePath(m_jobLanguage);
    if (job.Table.isEmpty()) {
        m_dialogs.Message(ImportTexts::CannotWriteMessage(m_language));
        return;
    }
    m_report.clear();
    m_progress = std::make_unique<FoodImport::Progress>();
    FoodImport::Progress* progress = m_progress.get();
    // The thread writes m_result, which the dialog reads only in Finished, after the thread has
    // ended.
    m_thread = QThread::create([this, job, progress] { m_result = FoodImport::Run(job, *progress); });
    // The signal comes from the worker thread and is delivered to this dialog's thread, so
    // Finished runs with the widgets.
    connect(m_thread, &QThread::finished, this, [this] { Finished(); });
    SetRunning(true);
    m_clock.start();
    m_thread->start();
    m_timer->start();
}

// While writing, the bar is full. Otherwise the bar shows the bytes read in thousandths of the
// file size, and the seconds left come from the rate so far. For example, 2 MB of 10 MB after 4 s
// gives a value of 200, and left = 4 × 8 / 2 = 16 s. Before any byte is read, left stays -1.
void ImportDialog::ShowProgress() {
    if (!m_progress)
        return;
    const qint64 size = m_progress->FileSize;
    const qint64 done = m_progress->BytesRead;
    if (m_progress->Writing) {
        m_progressBar->setValue(m_progressBar->maximum());
        m_status->setText(ImportTexts::WritingText(m_language));
        return;
    }
    qint64 left = -1;
    if (size > 0 && done > 0) {
        // min caps the value at 1000 in case more bytes are read than the size reported.
        m_progressBar->setValue(int(std::min<qint64>(1000, done * 1000 / size)));
        left = qint64(double(m_clock.elapsed()) / 1000.0 * double(size - done) / double(done) + 0.5);
    }
    m_status->setText(ImportTexts::ProgressText(m_language, m_progress->Read, m_progress->Kept, left));
}

// Stops polling and clears m_thread so the dialog counts as idle. It turns the outcome into
// m_report and emits Imported only when products were added. It then frees the Progress and
// carries out a close that was asked for during the run.
void ImportDialog::Finished() {
    m_timer->stop();
    // deleteLater, since this runs from the thread object's own finished signal.
    m_thread->deleteLater();
    m_thread = nullptr;
    SetRunning(false);
    using Outcome = FoodImport::Result::Outcome;
    switch (m_result.Ended) {
    case Outcome::Cancelled:
        m_report = ImportTexts::CancelledText(m_language);
        m_progressBar->setValue(0);
        break;
    case Outcome::Failed:
        m_report = m_result.TableError ? ImportTexts::CannotWriteMessage(m_language) + u'\n' +
                                             QDir::toNativeSeparators(m_tablePath(m_jobLanguage)) + u'\n' +
                                             FileReasonTexts::Reason(m_result.Error, m_language)
                                       : ImportTexts::CannotReadMessage(m_language) + u'\n' +
                                             FileReasonTexts::Reason(m_result.Error, m_language);
        m_progressBar->setValue(0);
        break;
    case Outcome::Done:
        m_report = ImportTexts::ReportText(m_language, m_result.Counts.Added, m_result.Counts.Skipped.data(),
                                           m_result.FromKj);
        if (!m_result.Backup.isEmpty())
            m_report += u'\n' + ProductTableTexts::EarlierFormKeptMessage(m_language) + u'\n' +
                        QDir::toNativeSeparators(m_result.Backup);
        m_progressBar->setValue(m_progressBar->maximum());
        if (m_result.Counts.Added > 0)
            emit Imported(m_jobLanguage);
        break;
    }
    m_status->setText(m_report);
    m_progress.reset();
    // Closing was asked for while it ran: the table is safe now.
    if (m_closeWhenDone) {
        m_closeWhenDone = false;
        QDialog::reject();
    }
}

// Locks every input while running and turns Close into Cancel, with focus on it. Cancel is enabled
// again here because a cancel click disables it until the run ends.
void ImportDialog::SetRunning(bool running) {
    for (QWidget* control : std::initializer_list<QWidget*>{m_file, m_choose, m_separator, m_preset,
                                                            m_country, m_table, m_import})
        control->setEnabled(!running);
    for (QComboBox* box : std::as_const(m_columns))
        box->setEnabled(!running);
    m_cancel->setText(running ? ImportTexts::CancelButton(m_language) : ImportTexts::CloseButton(m_language));
    m_cancel->setAccessibleName(m_cancel->text());
    m_cancel->setEnabled(true);
    if (running)
        m_cancel->setFocus();
}

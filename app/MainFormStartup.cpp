// Construction of the window, show, close and the program's entry.
#include "AddProductPanel.h"
#include "AnchorLayout.h"
#include "AppIdentity.h"
#include "CommandLine.h"
#include "ConflictNotice.h"
#include "DataFolderLock.h"
#include "Dialogs.h"
#include "Diary.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "Languages.h"
#include "LeftoverTexts.h"
#include "MealDay.h"
#include "MealList.h"
#include "MemoryTexts.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "PersonalDataPanel.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "ProductTableTexts.h"
#include "QtTranslations.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TemporaryFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>

TFendaroMainForm* FendaroMainForm = nullptr;

namespace {

// A font this much larger than the platform's (the design's 12 px texts are 9 pt).
void SetFont(QWidget* w, qreal factor, bool bold) {
    QFont f = w->font();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * factor);
    else
        f.setPixelSize(qRound(f.pixelSize() * factor));
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

TFendaroMainForm::TFendaroMainForm(QWidget* owner, const FormOptions& options)
    : QWidget(owner), m_lock(options.Lock), m_bundleOverride(options.BundleFolder) {
    FendaroMainForm = this;
    TakeOptions(options);
    SetUpParts();
    BuildLayout();
    WireEvents();
    SetUpGridColouring();
    SetUpCatalogueEditing();
    SetUpPersonalDataPanel();
    SetUpAddProductPanel();
    SetUpDiary();
    SetUpMainMenu();
    SetUpRecipes();
    SetUpGoals();
    SetUpWeight();
    SetUpPortions();
    SetUpImport();
    SetUpBarcodes();
    ShowStartState();
    SetUpDataFolder();
    ReadIniFile();
    RemoveLeftoverTemporaries();
    TakeShippedTails();
    ShowStoredState();
    ChangeLanguage();
    // The place and size the user left the window at, where they still fit.
    RestoreWindowPlacement();
    // Today's diary, appended now that the texts of the language are set.
    LoadTodaysDiary();
    ShowTodaysWeight();
    // Copies a sync tool kept of a day or a table, told about once.
    ConflictNotice::ReportNew(DataFolderPath, m_language->OrEnglish(), Dlg());
}

void TFendaroMainForm::TakeOptions(const FormOptions& options) {
    if (options.DialogsOverride) {
        m_dialogs = options.DialogsOverride;
    } else {
        m_ownDialogs = std::make_unique<QtDialogs>(this);
        m_dialogs = m_ownDialogs.get();
    }
    // The device class is the caller's: a desktop unless told otherwise.
    DeviceKind = options.DeviceKind;
    m_clock = options.Clock;
    m_systemLanguages = options.SystemLanguages;
}

void TFendaroMainForm::SetUpParts() {
    m_personal = new PersonalData(this);
    m_language = new InterfaceLanguage(this);
    m_products = new ProductCatalogue(this);
    connect(m_language, &InterfaceLanguage::Changed, this, &TFendaroMainForm::ChangeLanguage);
    connect(m_personal, &PersonalData::Calculated, this, &TFendaroMainForm::NeedCalculated);
}

void TFendaroMainForm::ShowStartState() {
    ProductStringGrid->SetGridModel(m_products->Model());
    ConnectProductStringGridSelectCell();
    // Labels show product names and file paths: plain text, never markup.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    KBBounds = QRectF();
    AboutMemo->hide();
    AboutTextShown = false;
    m_contentBoundsAttached = true;
    DebugText->hide();
    m_personal->SetFirstRunOfProgram(1);
    PanelDragging = false;
    PanelDragStartX = 0;
    PanelDragStartY = 0;
    SetFont(OutputText, 20.0 / 12, true);
    SetFont(CurrentProductText, 14.0 / 12, true);
    CurrentProductText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetFont(YouNeedCaloriesPerDayText, 14.0 / 12, true);
    ProductStringGridEditing = false;
    AddNewProductPanel->hide();
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    ResetWeightFields();
    ProductKilograms = 0;
    ProductGrams = 0;
}

void TFendaroMainForm::ShowStoredState() {
    // The personal data panel greets a first start.
    if (m_personal->FirstRunOfProgram() == 1) {
        CalculateBMRPanel->show();
        FocusUnlessPhone(AgeEdit);
    } else {
        CalculateBMRPanel->hide();
        FocusUnlessPhone(SearchEdit);
    }
    m_personalPanel->ShowStoredValues();
    TotalCaloriesPercentLabel->setText(QStringLiteral("0 %"));
    TotalCaloriesColorBox->SetColor(QColor::fromRgba(0xFF008000));
    TotalCaloriesEdit->setText(QStringLiteral("0"));
    {
        const QSignalBlocker block(LanguageComboBox);
        LanguageComboBox->clear();
        for (const Languages::Language& language : Languages::All)
            LanguageComboBox->addItem(QString::fromUtf8(language.NativeName));
        LanguageComboBox->setCurrentIndex(m_language->Known() ? Language() - 1 : -1);
    }
    CurrentProductText->setText(QString());
    m_addPanel->Clear();
    const QString digits = QStringLiteral("0123456789");
    const QString decimal = QStringLiteral("0123456789.");
    ProductKgEdit->SetFilterChar(digits);
    ProductGEdit->SetFilterChar(digits);
    for (Edit* e : {QuantityEdit, AddNewProductkcalEdit, AddNewProductGramsEdit, ProteinEdit, FatEdit,
                    CarbohydrateEdit, AgeEdit, HeightEdit, WeightEdit})
        e->SetFilterChar(decimal);
    CalculateCaloriesOfMaintainYourWeight();
    ShowDetailsOfProducts(0);
    // The meal grid shows the fields of a ".cal" row but the grams; the row's nutrients and
    // portion stay hidden.
    SelectedProductstListStringGrid->setColumnHidden(MealList::Grams, true);
    for (int c = MealList::CalFileFields; c < MealList::ColumnCount; ++c)
        SelectedProductstListStringGrid->setColumnHidden(c, true);
    SizeFixedColumns();
}

void TFendaroMainForm::RemoveLeftoverTemporaries() {
    if (DataFolderPath.isEmpty())
        return;
    // A save cut short by a kill leaves its temporary beside the file, a full copy of it.
    QList<TemporaryFiles::Failure> failures = TemporaryFiles::RemoveLeftovers(DataFolderPath);
    failures += TemporaryFiles::RemoveLeftovers(Files.DiaryFolder());
    if (failures.isEmpty())
        return;
    constexpr qsizetype Shown = 5;
    QString message = LeftoverTexts::CannotRemove(m_language->OrEnglish());
    for (qsizetype i = 0; i < std::min(failures.size(), Shown); ++i)
        message +=
            u'\n' + QDir::toNativeSeparators(failures[i].Path) + QStringLiteral(": ") + failures[i].Reason;
    if (failures.size() > Shown)
        message += QStringLiteral("\n\u2026");
    Dlg().Message(message);
}

TFendaroMainForm::~TFendaroMainForm() {
    if (FendaroMainForm == this)
        FendaroMainForm = nullptr;
    // Tearing down the controls moves the focus and changes selections; no handler
    // may run on a window that is half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // An editor still open commits when its focus goes; the table takes no text then.
    ProductStringGrid->SetReadOnly(true);
}

void TFendaroMainForm::FormShow(QObject*) {
    m_contentBoundsAttached = true;
    m_windowShown = true;
}

void TFendaroMainForm::FormClose(QObject*) {
    m_contentBoundsAttached = false;
    // The day's last change is on the disk before the window goes, or its failure is said.
    m_meals->WaitForWrites();
    SaveIniFile();
    SaveProductListTable();
}

void TFendaroMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow(this);
}

void TFendaroMainForm::closeEvent(QCloseEvent* event) {
    // The table is written now; a cell still being typed into is committed first.
    ProductStringGrid->CommitEdit();
    FormClose(this);
    // The table's own message has said why it could not be stored; closing now
    // would throw the edits away, so only the user may decide that.
    if (m_products->Changed()) {
        const int language = m_language->OrEnglish();
        if (!Dlg().Confirm(ProductTableTexts::CloseWithoutSavingQuestion(language))) {
            m_contentBoundsAttached = true;
            event->ignore();
            return;
        }
    }
    event->accept();
}

namespace {

void ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fendaro"), message);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The application's standard error display for errors escaping an event handler.
class FendaroApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            const int language = FendaroMainForm ? FendaroMainForm->Language() : 1;
            ShowError(MemoryTexts::ActionFailedMessage(IsKnownLanguage(language) ? language : 1));
        } catch (const std::exception& e) {
            ShowError(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowError(QString());
        }
        return false;
    }
};

} // namespace

int FMXmain(int argc, char** argv) {
    // --help, --version and a missing display are answered without any window.
    const QStringList arguments = CommandLine::Arguments(argc, argv);
    const CommandLine::Environment environment = CommandLine::Environment::FromProcess(arguments);
    const CommandLine::Outcome early = CommandLine::BeforeApplication(arguments, environment);
    if (early.Stop)
        return CommandLine::Finish(early);
    // The application object lives outside the guarded part, so an error of the
    // window's construction can still be shown in a message box.
    std::unique_ptr<FendaroApplication> app;
    try {
        const CommandLine::PlatformStartGuard guard(environment.Language);
        app = std::make_unique<FendaroApplication>(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Fendaro: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "Fendaro: unknown error\n");
        return 1;
    }
    AppIdentity::Apply();
    const CommandLine::Outcome late =
        CommandLine::AfterApplication(QCoreApplication::arguments(), environment.Language);
    if (late.Stop)
        return CommandLine::Finish(late);
    const CommandLine::Outcome folder =
        CommandLine::UseDataFolder(environment.DataFolder, environment.Language);
    if (!folder.Text.isEmpty())
        CommandLine::Finish(folder);
    if (folder.Stop)
        return folder.ExitCode;
    try {
        // One window per data folder; a second start says so and builds none.
        FormOptions options;
        {
            // The buttons of the questions asked before the window speak their text's language.
            QtTranslations::Apply(environment.Language);
            QtDialogs startDialogs(nullptr);
            options.Lock = TFendaroMainForm::LockDataFolder(startDialogs, environment.DataFolder,
                                                            QLocale::system().uiLanguages());
        }
        if (!options.Lock)
            return 0;
        TFendaroMainForm form(nullptr, options);
        options.Lock.reset(); // the window holds it until it is destroyed
        form.show();
        QApplication::exec();
    } catch (const std::bad_alloc&) {
        FendaroMainForm = nullptr;
        ShowError(MemoryTexts::StartFailedMessage(environment.Language));
        return 1;
    } catch (const std::exception& e) {
        FendaroMainForm = nullptr; // a window that failed to build is gone
        ShowError(QString::fromLocal8Bit(e.what()));
        return 1;
    } catch (...) {
        FendaroMainForm = nullptr;
        ShowError(QString());
        return 1;
    }
    return 0;
}

#pragma once

#include "DataPaths.h"
#include "NutrientGoals.h"

#include <QDate>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QFrame;
class ColorBox;
class Dialogs;
class Edit;
class StringGrid;
class Switch;
class AnchorLayout;
class DataFolderLock;
class HistoryView;
class MealDay;
class InterfaceLanguage;
class PersonalData;
class PersonalDataPanel;
class PortionPicker;
class AddProductPanel;
class ProductCatalogue;
class RecipeDialog;
namespace Recipe {
struct Dish;
}
class NutrientGoalsDialog;
namespace Diary {
struct ProductTableView;
}

// Device classes: on a phone no handler moves the keyboard focus.
enum DeviceKindValue { DeviceOther = 0, DeviceDesktop = 1, DeviceTablet = 2, DevicePhone = 3 };

struct FormOptions {
    int DeviceKind = DeviceDesktop;
    // Message boxes and file dialogs; null uses the platform's own.
    Dialogs* DialogsOverride = nullptr;
    // Folder holding the initial product tables; empty finds the installed one.
    QString BundleFolder;
    // The data folder's lock, taken before the window is built; the window keeps it until destroyed.
    std::shared_ptr<DataFolderLock> Lock;
    // Today's date for the diary; empty reads the system clock.
    std::function<QDate()> Clock;
    // The system's interface languages, most wanted first; empty asks the system.
    QStringList SystemLanguages;
};

// The window's controls, each named as its objectName; made by the layout table.
struct MainFormControls {
    // Scroll box and its children
    QScrollArea* FendaroScrollBox = nullptr;
    QWidget* FendaroScrollBoxContent = nullptr;
    QLabel* CaloriesPerDayLabel = nullptr;
    QPushButton* ClearButton = nullptr;
    QLabel* CurrentProductText = nullptr;
    QPushButton* DeleteProductButton = nullptr;
    QPushButton* FindNextButton = nullptr;
    QPushButton* FindPreviousButton = nullptr;
    QLabel* FullDetailsLabel = nullptr;
    QLabel* HowMuchPerDayLabel = nullptr;
    Switch* KgKcalSwitch = nullptr;
    QComboBox* LanguageComboBox = nullptr;
    Edit* Lose05kgPerWeekEdit = nullptr;
    QLabel* Lose05kgPerWeekLabel = nullptr;
    Edit* Lose1kgPerWeekEdit = nullptr;
    QLabel* Lose1kgPerWeekLabel = nullptr;
    Edit* MaintainYourWeightEdit = nullptr;
    QLabel* MaintainYourWeightLabel = nullptr;
    QLabel* OutputText = nullptr;
    QMenu* PopupMenuProductStringGrid = nullptr;
    QPushButton* CalculateCaloriesButton = nullptr;
    QPushButton* AddProductButton = nullptr;
    QPushButton* AboutButton = nullptr;
    // The window's one menu and its button (History, and what has no place of its own).
    QPushButton* MainMenuButton = nullptr;
    QMenu* MainMenu = nullptr;
    QMenu* PopupMenuSelectedProductstListStringGrid = nullptr;
    Edit* ProductGEdit = nullptr;
    QLabel* ProductGLabel = nullptr;
    Edit* ProductKgEdit = nullptr;
    QLabel* ProductKgLabel = nullptr;
    StringGrid* ProductStringGrid = nullptr;
    Edit* QuantityEdit = nullptr;
    Edit* SearchEdit = nullptr;
    QLabel* SearchLabel = nullptr;
    StringGrid* SelectedProductstListStringGrid = nullptr;
    ColorBox* TotalCaloriesColorBox = nullptr;
    Edit* TotalCaloriesEdit = nullptr;
    QLabel* TotalCaloriesLabel = nullptr;
    QLabel* TotalCaloriesPercentLabel = nullptr;
    QProgressBar* TotalCaloriesProgressBar = nullptr;
    QLabel* DebugText = nullptr;
    QLabel* QuantityLabel = nullptr;
    QPlainTextEdit* AboutMemo = nullptr;
    // Context menu entries
    QAction* MenuItemEditProduct = nullptr;
    QAction* MenuItemDeleteSelectedProduct = nullptr;
    QAction* MenuItemAddNewProduct = nullptr;
    QAction* MenuItemLoadSelectedProductsList = nullptr;
    QAction* MenuItemSaveSelectedProductsList = nullptr;
    QAction* MenuItemUndo = nullptr;
    QAction* MenuItemRedo = nullptr;
    QAction* MenuItemHistory = nullptr;
    // The day's protein, fat and carbohydrate, under the total's caption.
    QLabel* DayNutrientsLabel = nullptr;
    // The day's seven nutrients against their goals, under the meal list; the one menu's
    // goals dialog and diary export.
    QLabel* DayGoalsLabel = nullptr;
    QAction* MenuItemNutrientGoals = nullptr;
    QAction* MenuItemExportCsv = nullptr;
    // Today's weight, its caption and what became of the last entry.
    QLabel* WeightTodayLabel = nullptr;
    Edit* WeightTodayEdit = nullptr;
    QLabel* WeightTodayText = nullptr;
    // Personal data panel
    QFrame* CalculateBMRPanel = nullptr;
    Edit* AgeEdit = nullptr;
    QLabel* AgeLabel = nullptr;
    Edit* HeightEdit = nullptr;
    QLabel* HeightLabel = nullptr;
    Edit* WeightEdit = nullptr;
    QLabel* WeightLabel = nullptr;
    QLabel* ActivityLabel = nullptr;
    QComboBox* ActivityComboBox = nullptr;
    QGroupBox* GenderGroupBox = nullptr;
    QRadioButton* MaleRadioButton = nullptr;
    QRadioButton* FemaleRadioButton = nullptr;
    QPushButton* CalculateBMRButton = nullptr;
    QPushButton* CloseBMRButton = nullptr;
    QLabel* YouNeedCaloriesPerDayText = nullptr;
    // Add-new-product panel
    QFrame* AddNewProductPanel = nullptr;
    Edit* AddNewProductkcalEdit = nullptr;
    Edit* AddNewProductGramsEdit = nullptr;
    QLabel* kcalLabel = nullptr;
    QLabel* GramsLabel = nullptr;
    Edit* AddNewProductNameEdit = nullptr;
    QLabel* AddNewProductNameLabel = nullptr;
    QPushButton* AddNewProductButton = nullptr;
    Edit* ProteinEdit = nullptr;
    Edit* FatEdit = nullptr;
    Edit* CarbohydrateEdit = nullptr;
    QLabel* ProteinLabel = nullptr;
    QLabel* FatLabel = nullptr;
    QLabel* CarbohydrateLabel = nullptr;
    QPushButton* CancelAddProductButton = nullptr;
    // Its optional fibre, sugar, saturated fat and salt.
    Edit* FibreEdit = nullptr;
    Edit* SugarEdit = nullptr;
    Edit* SaturatedFatEdit = nullptr;
    Edit* SaltEdit = nullptr;
    QLabel* FibreLabel = nullptr;
    QLabel* SugarLabel = nullptr;
    QLabel* SaturatedFatLabel = nullptr;
    QLabel* SaltLabel = nullptr;
    // The portion list beside the weight fields, and its caption.
    QComboBox* PortionComboBox = nullptr;
    QLabel* PortionLabel = nullptr;
};

// The state the window's handlers share.
struct MainFormState {
    int DeviceKind = 0;
    QRectF KBBounds; // left, top, right, bottom in window client coordinates
    bool NeedOffset = false;
    bool PanelDragging = false;
    float PanelDragStartX = 0;
    float PanelDragStartY = 0;
    // The folder the window keeps its files in, and where each of them is: all empty when
    // the folder could not be made, so nothing is read from or stored there.
    QString DataFolderPath;
    DataPaths Files = DataPaths(QString());
    QString DataFolderError; // the system's reason the data folder could not be made
    QString BundleFolderPath;
    int ProductKilograms = 0;
    int ProductGrams = 0;
    bool ProductStringGridEditing = false;
    bool AboutTextShown = false;
    double KilogramsPart = 0;
    double GramsPart = 0;
    int DeleteRowIndex = 0;
    int FoundPosition = 0;
    int SearchWrapCount = 0;
};

// The one window of the program. It builds the controls from the layout table, owns
// the parts (personal data, the product table, the day's meal list, the interface
// language) and wires them; the handlers, short calls into the parts, live in files by
// subject. Controls and state are its own: others read them through Controls() and State().
class TFendaroMainForm : public QWidget, private MainFormControls, private MainFormState {
    Q_OBJECT
public:
    explicit TFendaroMainForm(QWidget* owner = nullptr, const FormOptions& options = FormOptions());
    ~TFendaroMainForm() override;

    // The controls, to drive them as a user does, and the state, to read.
    const MainFormControls& Controls() const { return *this; }
    const MainFormState& State() const { return *this; }

    Dialogs& Dlg() const { return *m_dialogs; }
    // The settings values and the daily need (read only: the user changes them through the window).
    const PersonalData& Personal() const { return *m_personal; }
    // The interface language (1 English, 2 Russian, 3 Lithuanian).
    int Language() const;
    // The product table, its search names and its file.
    const ProductCatalogue& Products() const { return *m_products; }
    // The day's meal list, its total and its diary file.
    const MealDay& Meals() const { return *m_meals; }

    // Where the initial tables were installed.
    static QString FindBundleFolder();
    // The history window, once opened.
    HistoryView* History() const { return m_history; }
    // Whether choosing a row of the product table chooses the product (the quick search
    // detaches it while it moves the selection).
    bool ProductStringGridSelectCellConnected() const { return m_selectCellConnected; }
    // The platform's on-screen keyboard came or went; bounds in screen coordinates.
    void FormVirtualKeyboardShown(QObject* sender, bool keyboardVisible, const QRect& bounds);
    void FormVirtualKeyboardHidden(QObject* sender, bool keyboardVisible, const QRect& bounds);
    // Takes the data folder for a new window: optionFolder when given, else the one
    // remembered, else the default. When another running program holds it, or the user
    // leaves it to another machine that has it open, returns null: no window may be built then.
    // The questions speak the folder's stored language, else the first of systemLanguages
    // that is one of ours.
    static std::shared_ptr<DataFolderLock> LockDataFolder(Dialogs& dialogs, const QString& optionFolder,
                                                          const QStringList& systemLanguages);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The handlers, named after their controls and events; the controls raise them.
    // ---- Start-up and lifecycle (MainFormStartup.cpp) ----
    void FormShow(QObject* sender);
    void FormClose(QObject* sender);

    // ---- Product table files (MainFormProductTable.cpp) ----
    void SetUpDataFolder();              // paths and first-run copy of the tables
    void RemoveLeftoverTemporaries();    // what interrupted saves left in the data folder
    void TakeShippedTails();             // shipped portions and nutrients, once per table
    QList<int> m_copiedTables;           // languages whose table was copied from the bundle at this start
    void LoadProductListTable();         // the loader at the start of ChangeLanguage
    void SaveProductListTable();         // the writer
    QString ProductListFilePath() const; // the table of the interface language; empty for none

    // ---- Settings (MainFormSettings.cpp) ----
    void ReadIniFile();
    void SaveIniFile();

    // ---- Energy needs (MainFormEnergy.cpp) ----
    void CalculateCaloriesButtonClick(QObject* sender);
    void CalculateCaloriesOfMaintainYourWeight();
    void CalculateTableHowMuchPerDayYouCanEat();
    void KgKcalSwitchSwitch(QObject* sender);

    // ---- Meal list (MainFormMealList.cpp, MainFormMealFile.cpp) ----
    void ProductStringGridSelectCell(QObject* sender, int column, int row, bool& canSelect);
    void AddProductButtonClick(QObject* sender);
    void DeleteProductButtonClick(QObject* sender);
    void ClearButtonClick(QObject* sender);
    void ShowDetailsOfProducts(int view);
    void SizeFixedColumns(); // all but the name column: the design widths, grown with the font
    int DesignColumnWidth(const StringGrid* grid, int column, int designWidth) const;
    void CalculateTotalCalories();
    void SaveSelectedProductListTable();
    void LoadSelectedProductListTable();
    void MenuItemSaveSelectedProductsListClick(QObject* sender);
    void MenuItemLoadSelectedProductsListClick(QObject* sender);
    void ProductStringGridDrawColumnCell(); // painting is done by the yellow-row delegate
    void SelectedProductstListStringGridDrawColumnCell();
    void ProductStringGridSelChanged(QObject* sender);
    void SelectedProductstListStringGridSelChanged(QObject* sender);

    // ---- Food diary, undo and history (MainFormDiary.cpp) ----
    void MenuItemUndoClick(QObject* sender);
    void MenuItemRedoClick(QObject* sender);
    void MenuItemHistoryClick(QObject* sender);
    // Appends rows to today's list as one step that can be undone (the history's copy command).
    void AppendMealRowsFromHistory(const QStringList& lines);

    // ---- Catalogue editing and quick search (MainFormCatalogue.cpp, MainFormSearch.cpp) ----
    void MenuItemAddNewProductClick(QObject* sender);
    void MenuItemEditProductClick(QObject* sender);
    void ProductStringGridEditingDone(QObject* sender, int column, int row);
    void MenuItemDeleteSelectedProductClick(QObject* sender);
    void SearchEditChangeTracking(QObject* sender);
    void SearchEditKeyDown(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void SearchEditExit(QObject* sender);
    void FindNextButtonClick(QObject* sender);
    void FindPreviousButtonClick(QObject* sender);
    void ProductStringGridKeyDown(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    // The cell-selection handler of the product table is detached while code moves the selection.
    void ConnectProductStringGridSelectCell();
    void DisconnectProductStringGridSelectCell();

    // ---- Keys (MainFormKeys.cpp) ----
    void ProductKgEditKeyDown(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void ProductGEditKeyDown(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void QuantityEditKeyDown(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift);

    // ---- Language and About (MainFormLanguage.cpp) ----
    void LanguageComboBoxChange(QObject* sender);
    void ChangeLanguage();
    void AboutButtonClick(QObject* sender);

    // ---- Geometry and on-screen keyboard (MainFormGeometry.cpp) ----
    void FormResize(QObject* sender);
    void FormFocusChanged(QObject* sender);
    void CalcContentBoundsProc(QObject* sender, QRectF& contentBounds);
    void RestorePosition();
    void UpdateKBBounds();
    void CalculateBMRPanelMouseMove(QObject* sender, Qt::MouseButtons buttons, float x, float y);
    void AddNewProductPanelMouseMove(QObject* sender, Qt::MouseButtons buttons, float x, float y);

    // Start-up, in the constructor's order (MainFormStartup.cpp).
    void TakeOptions(const FormOptions& options); // dialogs, device class, clock, system languages
    void SetUpParts();                            // personal data, language, catalogue
    void ShowStartState();                        // what the window shows before any file is read
    void ShowStoredState();                       // the settings read, before the language's texts
    std::function<QDate()> m_clock;
    void BuildLayout(); // MainFormLayout.cpp
    void WireEvents();  // MainFormLayout.cpp

    // -- geometry section (MainFormGeometry.cpp) --
    void SetUpScrollBox();     // the scroll box and its content widget
    void WireGeometryEvents(); // resize, focus, keyboard and panel-drag events
    void PanelMouseMove(QWidget* panel, Qt::MouseButtons buttons, float x, float y);
    void RealignScrollBoxContent();      // content size from the design size, the controls and keyboard room
    void InputPanelChanged();            // the platform's on-screen keyboard came, moved or went
    void RestoreWindowPlacement();       // the stored place and size, when they fit a screen
    QString WindowPlacementText() const; // the place and size to store; empty before the window was shown
    bool IsAtFirstStartPlace() const;    // centred at the first-start size, what an absent key stands for
    QSize FirstStartSize() const;        // the design size, within the screen's available area
    QString m_storedPlacement;           // as read from the settings file
    bool m_windowShown = false;
    // -- end geometry section --

    // -- energy section (MainFormEnergy.cpp, MainFormSettings.cpp) --
private:
    // The follow-ups of a computed need, in a fixed order: the need and target texts, the
    // first-run flag, the settings file, today's diary need, the per-day column.
    void NeedCalculated();
    void SetUpPersonalDataPanel(); // its controls' behaviour is its own
    PersonalDataPanel* m_personalPanel = nullptr;
    void SetUpAddProductPanel(); // its controls' behaviour is its own
    AddProductPanel* m_addPanel = nullptr;
    PersonalData* m_personal = nullptr;
    // -- end energy section --

    // -- meal list section (MainFormMealList.cpp, MainFormMealFile.cpp) --
    void SetUpGridColouring(); // the selected-row painting of both grids
    void ResetWeightFields();  // "0" kg, "0" g, quantity "1"
    // The details line for the row (-1: none) and fresh weight fields.
    void ShowChosenProduct(int row);
    // On a phone no handler moves the keyboard focus; true when it was moved.
    bool FocusUnlessPhone(QWidget* target);
    void FocusGrams(); // the grams field, its text selected, after a product is chosen
    // The meal list file dialogs open in the documents folder, then in the folder
    // used last, unless that lies in the data folder.
    QString MealFileDialogFolder() const;
    void RememberMealFileFolder(const QString& chosenFile);
    QString m_lastMealFileFolder;
    // -- end meal list section --

    // -- diary section (MainFormDiary.cpp) --
    void SetUpDiary();      // the meal list's part, undo actions and keys, the nutrients line
    void ApplyDiaryTexts(); // their texts in the current language
    void LoadTodaysDiary(); // start-up: today's file appended as the user would
    void UpdateDayNutrients();
    // The product table as appended rows are matched against it for their nutrients.
    Diary::ProductTableView ProductsToMatch() const;
    bool IsInsideDataFolder(const QString& path) const;
    MealDay* m_meals = nullptr;
    HistoryView* m_history = nullptr;
    QObject* m_undoKeys = nullptr;
    // -- end diary section --

    // -- catalogue and search section (MainFormCatalogue.cpp, MainFormSearch.cpp) --
    void SetUpCatalogueEditing();               // the in-place editor's delegate and end-of-edit event
    void ConfirmSearchedProduct();              // details line and weight fields for the selected row
    void FindFromSelectedProduct(bool forward); // the scan of both find buttons
    // The menu of a row other than the chosen one: that row is selected while the menu is
    // open, and the chosen row comes back unless a command takes the menu's row.
    void ProductStringGridMenuRequested(const QPoint& position);
    void RestoreChoiceAfterMenu();
    // True when the selection is the menu's row; the command now owns it.
    bool TakeMenuRow();
    // Moves the selection without choosing.
    void SelectProductRowQuietly(int row);
    int m_rowChosenBeforeMenu = -1;
    bool m_menuRowSelected = false;
    // Nothing chosen, and the details line says that no product contains the typed text.
    void ShowNoProductFound();
    bool m_editRefused = false; // the edited text was refused; its message is still to come
    ProductCatalogue* m_products = nullptr;
    // Fibre, sugar, saturated fat and salt from each line's tail: shown with the full details,
    // after the carbohydrate, in the current language's words.
    void ShowNutrientColumns();
    int m_nutrientColumn = -1; // the first of the four
    // -- end catalogue and search section --

    // -- portions section (MainFormPortions.cpp) --
    void SetUpPortions();     // the portion list's behaviour and the portions command
    void ApplyPortionTexts(); // their texts in the current language
    void ShowPortionsOfChosenProduct();
    void PortionChosen(double grams);
    void OpenPortionsDialog(int row);
    PortionPicker* m_portionPicker = nullptr;
    // "Show only matches": the product table shows the rows that contain the typed text, best first.
    void SetUpMatchFilter();
    void ShowOnlyMatchesToggled(bool on);
    bool ShowsOnlyMatches() const;
    // The whole table again, the chosen product kept and in view.
    void ShowAllProducts();
    QAction* MenuItemShowOnlyMatches = nullptr;
    QAction* MenuItemPortions = nullptr;     // in the product table's menu
    QAction* MainMenuItemPortions = nullptr; // in the window's menu, for the chosen product
    // -- end portions section --

    // -- menu section (MainFormMenu.cpp) --
    void SetUpMainMenu();      // its commands, Ctrl+H and F10
    void ApplyMainMenuTexts(); // the button's name and hint in the current language
    // -- end menu section --

    // -- recipe section (MainFormRecipe.cpp) --
    void SetUpRecipes();        // the two commands in the grids' menus and the window's menu
    void ApplyRecipeTexts();    // their texts in the current language
    void UpdateRecipeActions(); // each enabled only where it has something to work on
    void MenuItemSaveAsRecipeClick(QObject* sender);
    void MenuItemEditRecipeClick(QObject* sender);
    // recipeFile: the file of the product being edited; empty for a new recipe.
    void OpenRecipeDialog(const Recipe::Dish& dish, const QString& recipeFile);
    void StoreRecipe(const RecipeDialog& dialog, const QString& recipeFile);
    // Deleting the row's product: asks whether its recipe file goes too (default: kept).
    void AskAboutRecipeFile(int row);
    QAction* m_saveAsRecipe = nullptr;
    QAction* m_editRecipe = nullptr;
    // -- end recipe section --

    // -- goals and export section (MainFormGoals.cpp, MainFormEnergy.cpp) --
public:
    // The goals of a day with this need: the defaults for it and today's weight, the user's own in their
    // place.
    NutrientGoals::Goals GoalsFor(double needKcal) const;
    // The goals dialog, once opened.
    NutrientGoalsDialog* GoalsDialog() const { return m_goalsDialog; }

private:
    void SetUpGoals();     // the goals dialog and the export in the one menu
    void ApplyGoalTexts(); // their texts in the current language
    void UpdateDayGoals(); // the day's line against the goals
    void MenuItemNutrientGoalsClick();
    void MenuItemExportCsvClick();
    NutrientGoalsDialog* m_goalsDialog = nullptr;
    // -- end goals and export section --

    // -- import section (MainFormImport.cpp) --
    void SetUpImport(); // the command in the window's menu
    void OpenImportDialog();
    QAction* m_importProducts = nullptr;
    // -- end import section --

    // -- barcode section (MainFormBarcode.cpp) --
    void SetUpBarcodes(); // the grams field's refusal of a scan
    // Enter in the quick search on a product code: chooses the product with it or offers to
    // attach the code to the chosen one. False for any other text: a name search.
    bool ChooseByBarcode();
    // Enter in the grams field after a text as long as the shortest product code was typed
    // into it (the field keeps its first three digits): a scan, never a weight.
    bool RefuseOverlongGrams();
    int m_rowChosenBeforeTyping = -1; // the product chosen when the search text was started
    int m_gramsRefusedDigits = 0;     // by the grams field since its text last changed
    // -- end barcode section --

    // -- keys section (MainFormKeys.cpp) --
    void SetUpKeyboard();       // shortcuts, Esc on the panels, Enter on buttons and in the product table
    QWidget* OpenPanel() const; // the panel in front (add product first), null when none is open
    bool PanelKeyPress(QWidget* panel, QKeyEvent* event); // true when the key closed the panel
    // -- end keys section --

    // -- weight section (MainFormWeight.cpp) --
    void SetUpWeight();      // today's weight field; the history's weight tab is wired when it opens
    void ApplyWeightTexts(); // the field's caption and names in the current language
    void ShowTodaysWeight(); // the field from today's weight file
    void WeightTodayEditEnter();
    // The weight of the latest day becomes the personal data weight: the need and its
    // targets follow. Says what changed in WeightTodayText.
    void TakeLatestWeight(double kilograms);
    // The history's choice of the daily need: the measured one, or the formula's back.
    void ChooseMeasuredNeed(double kcal);
    void ChooseFormulaNeed();
    void WireHistoryWeight(); // the history window's weight tab, once it exists
    // -- end weight section --

    // -- accessibility section (MainFormAccessibility.cpp) --
    void SetUpAccessibility();         // group roles of the panels, the details line's caption
    void ApplyAccessibleNames();       // names in the interface language
    void UpdateTotalAccessibleNames(); // the bar's percentage and the colour frame's state
    // -- end accessibility section --

    // -- language section (MainFormLanguage.cpp) --
    InterfaceLanguage* m_language = nullptr;
    void ApplyInterfaceTexts();          // every fixed text of the window in the current language
    QObject* m_cutTextWatcher = nullptr; // keeps the whole-text tooltips right when fonts or sizes change
    void SetFittedText(QWidget* control, const QString& text); // a fixed text, readable even where cut
    // A need was computed in this window: its sentence is said again in a new language.
    bool m_needComputed = false;
    // -- end language section --

    // -- start-up and product table section (MainFormStartup.cpp, MainFormProductTable.cpp,
    // MainFormLayout.cpp) --
    void FollowFont();                // a font changed while running: laid out as a start with it would be
    void CentreOnScreen();            // the window's position at start
    QList<QWidget*> m_layoutControls; // every control of the layout table, in its order
    // -- end start-up and product table section --

    // -- files section (MainFormFiles.cpp) --
    // Tells once per file that it did not read cleanly and where its original is kept.
    void TellNotReadCleanly(const QString& path);
    std::shared_ptr<DataFolderLock> m_lock;
    QStringList m_toldNotClean;
    bool m_toldSettingsUnstorable = false;
    // -- end files section --

    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs* m_dialogs = nullptr;
    AnchorLayout* m_anchors = nullptr;
    QFont m_layoutFont; // the font the layout was last scaled for
    bool m_selectCellConnected = false;
    bool m_contentBoundsAttached = false;
    QString m_bundleOverride;
    QStringList m_systemLanguages;
};

// The one window, once created.
extern TFendaroMainForm* FendaroMainForm;

// The program's entry: builds the application and the window and runs until it closes.
int FMXmain(int argc, char** argv);

// The window's controls as a declarative table: name, parent, design rectangle,
// anchors, tab order and initial text, in drawing order within each parent.
#include "AddProductPanel.h"
#include "AnchorLayout.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "ScreenOrder.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {

using Factory = QWidget* (*)(MainFormControls&, QWidget*);

// Makes the control of one table row as type T under the given parent and stores it in the
// MainFormControls member the row names, so the form's named pointers are set as the table is
// walked. MAKE writes one instantiation per row.
template <class T, T* MainFormControls::*Member> QWidget* Make(MainFormControls& controls, QWidget* parent) {
    controls.*Member = new T(parent);
    return controls.*Member;
}

// Short names so the table's rows can combine edges with |, as in L | B.
enum Anchors {
    L = AnchorLayout::Left,
    T = AnchorLayout::Top,
    R = AnchorLayout::Right,
    B = AnchorLayout::Bottom
};
// Plain sets the text only. TextObject also makes a label centred and word-wrapped. ReadOnlyEdit
// makes a line edit read-only. Only SetInitialText reads this.
enum Kind { Plain, TextObject, ReadOnlyEdit };

// One control of the window: how it is made, where it sits at the design scale, which edges it
// follows and whether Tab reaches it.
struct LayoutEntry {
    // Becomes the control's object name; FieldLabels and ApplyInterfaceTexts find controls by it
    // with findChild.
    const char* Name;
    const char* Parent; // "Scroll", "BMR", "Gender" or "AddNew"
    // Design units relative to the parent, before AnchorLayout scales them by the font.
    int X, Y, W, H;
    int Anchors;
    int Tab; // -1: not a tab stop
    const char* Text;
    Kind Variant;
    // The MAKE instantiation for this row; it also sets the matching member pointer.
    Factory Create;
};

// Builds the Factory pointer of a row from the control type and the member of the same name.
#define MAKE(Type, Name) &Make<Type, &MainFormControls::Name>

// clang-format off
const LayoutEntry Layout[] = {
    {"CaloriesPerDayLabel", "Scroll", 8, 643, 129, 20, L | B, -1, "Calories per day to", Plain, MAKE(QLabel, CaloriesPerDayLabel)},
    {"ClearButton", "Scroll", 538, 379, 113, 25, L | B, 1, "Clear all", Plain, MAKE(QPushButton, ClearButton)},
    {"CurrentProductText", "Scroll", 8, 348, 411, 25, L | B, -1, "Current product", TextObject, MAKE(QLabel, CurrentProductText)},
    {"DeleteProductButton", "Scroll", 404, 379, 130, 25, L | B, 4, "Delete product", Plain, MAKE(QPushButton, DeleteProductButton)},
    {"FindNextButton", "Scroll", 355, 324, 145, 25, L | B, 5, "Find next", Plain, MAKE(QPushButton, FindNextButton)},
    {"FindPreviousButton", "Scroll", 506, 324, 145, 25, L | B, 6, "Find previous", Plain, MAKE(QPushButton, FindPreviousButton)},
    {"FullDetailsLabel", "Scroll", 238, 12, 72, 17, L | T, -1, "Full details", Plain, MAKE(QLabel, FullDetailsLabel)},
    {"HowMuchPerDayLabel", "Scroll", 8, 12, 145, 17, L | T, -1, "You can eat per day", Plain, MAKE(QLabel, HowMuchPerDayLabel)},
    {"KgKcalSwitch", "Scroll", 152, 8, 81, 25, L | T, 9, "", Plain, MAKE(Switch, KgKcalSwitch)},
    {"LanguageComboBox", "Scroll", 8, 672, 113, 25, L | B, 10, "", Plain, MAKE(QComboBox, LanguageComboBox)},
    {"Lose05kgPerWeekEdit", "Scroll", 306, 643, 177, 25, L | B, 11, "", ReadOnlyEdit, MAKE(Edit, Lose05kgPerWeekEdit)},
    {"Lose05kgPerWeekLabel", "Scroll", 306, 669, 177, 20, L | B, -1, "to lose 0.5 kg per week", Plain, MAKE(QLabel, Lose05kgPerWeekLabel)},
    {"Lose1kgPerWeekEdit", "Scroll", 136, 643, 166, 25, L | B, 13, "", ReadOnlyEdit, MAKE(Edit, Lose1kgPerWeekEdit)},
    {"Lose1kgPerWeekLabel", "Scroll", 136, 669, 166, 20, L | B, -1, "to lose 1 kg per week", Plain, MAKE(QLabel, Lose1kgPerWeekLabel)},
    {"MaintainYourWeightEdit", "Scroll", 487, 643, 164, 25, L | B, 15, "", ReadOnlyEdit, MAKE(Edit, MaintainYourWeightEdit)},
    {"MaintainYourWeightLabel", "Scroll", 487, 669, 164, 20, L | B, -1, "to maintain your weight", Plain, MAKE(QLabel, MaintainYourWeightLabel)},
    {"OutputText", "Scroll", 252, 572, 399, 33, L | B, -1, "You will lose X kg per week", TextObject, MAKE(QLabel, OutputText)},
    {"CalculateCaloriesButton", "Scroll", 312, 8, 199, 25, L | T, 18, "Enter your personal data", Plain, MAKE(QPushButton, CalculateCaloriesButton)},
    {"AddProductButton", "Scroll", 270, 379, 130, 25, L | B, 19, "Add product", Plain, MAKE(QPushButton, AddProductButton)},
    {"AboutButton", "Scroll", 515, 8, 102, 25, L | T, 20, "About", Plain, MAKE(QPushButton, AboutButton)},
    {"MainMenuButton", "Scroll", 621, 8, 30, 25, L | T, 38, "☰", Plain, MAKE(QPushButton, MainMenuButton)},
    {"ProductGEdit", "Scroll", 74, 379, 44, 25, L | B, 21, "", Plain, MAKE(Edit, ProductGEdit)},
    {"ProductGLabel", "Scroll", 120, 379, 46, 25, L | B, -1, "grams", Plain, MAKE(QLabel, ProductGLabel)},
    {"ProductKgEdit", "Scroll", 8, 379, 44, 25, L | B, 23, "", Plain, MAKE(Edit, ProductKgEdit)},
    {"ProductKgLabel", "Scroll", 54, 379, 18, 25, L | B, -1, "kg", Plain, MAKE(QLabel, ProductKgLabel)},
    {"ProductStringGrid", "Scroll", 8, 40, 656, 265, L | T | R | B, 25, "", Plain, MAKE(StringGrid, ProductStringGrid)},
    {"QuantityEdit", "Scroll", 168, 379, 40, 25, L | B, 26, "", Plain, MAKE(Edit, QuantityEdit)},
    {"SearchEdit", "Scroll", 8, 324, 341, 25, L | B, 27, "", Plain, MAKE(Edit, SearchEdit)},
    {"SearchLabel", "Scroll", 8, 304, 377, 20, L | B, -1, "Quick search", Plain, MAKE(QLabel, SearchLabel)},
    {"SelectedProductstListStringGrid", "Scroll", 8, 412, 656, 104, L | R | B, 29, "", Plain, MAKE(StringGrid, SelectedProductstListStringGrid)},
    {"TotalCaloriesColorBox", "Scroll", 8, 572, 105, 41, L | B, -1, "", Plain, MAKE(ColorBox, TotalCaloriesColorBox)},
    {"TotalCaloriesEdit", "Scroll", 16, 579, 89, 25, L | B, 31, "", ReadOnlyEdit, MAKE(Edit, TotalCaloriesEdit)},
    {"TotalCaloriesLabel", "Scroll", 118, 579, 130, 25, L | B, -1, "Total kiloCalories", Plain, MAKE(QLabel, TotalCaloriesLabel)},
    {"TotalCaloriesPercentLabel", "Scroll", 248, 611, 185, 26, L | B, -1, "Total calories percent", Plain, MAKE(QLabel, TotalCaloriesPercentLabel)},
    {"TotalCaloriesProgressBar", "Scroll", 8, 611, 643, 25, L | B, -1, "", Plain, MAKE(QProgressBar, TotalCaloriesProgressBar)},
    {"DebugText", "Scroll", 16, 544, 617, 41, L | B, -1, "DebugText", TextObject, MAKE(QLabel, DebugText)},
    {"QuantityLabel", "Scroll", 210, 379, 56, 25, L | B, -1, "Quantity", Plain, MAKE(QLabel, QuantityLabel)},
    {"AboutMemo", "Scroll", 8, 40, 161, 105, L | T, 37, "", Plain, MAKE(QPlainTextEdit, AboutMemo)},
    {"PortionLabel", "Scroll", 423, 348, 62, 25, L | B, -1, "Portion", Plain, MAKE(QLabel, PortionLabel)},
    {"PortionComboBox", "Scroll", 487, 348, 164, 25, L | B, 22, "", Plain, MAKE(QComboBox, PortionComboBox)},
    {"DayNutrientsLabel", "Scroll", 120, 597, 121, 14, L | B, -1, "", Plain, MAKE(QLabel, DayNutrientsLabel)},
    {"DayGoalsLabel", "Scroll", 8, 549, 643, 18, L | R | B, -1, "", Plain, MAKE(QLabel, DayGoalsLabel)},
    // Today's weight, between the meal list and its goals line.
    {"WeightTodayLabel", "Scroll", 8, 520, 150, 25, L | B, -1, "Today's weight, kg", Plain, MAKE(QLabel, WeightTodayLabel)},
    {"WeightTodayEdit", "Scroll", 160, 520, 60, 25, L | B, 39, "", Plain, MAKE(Edit, WeightTodayEdit)},
    {"WeightTodayText", "Scroll", 226, 520, 425, 25, L | B, -1, "", Plain, MAKE(QLabel, WeightTodayText)},

    {"AgeEdit", "BMR", 8, 32, 70, 25, L | T, 0, "", Plain, MAKE(Edit, AgeEdit)},
    {"AgeLabel", "BMR", 8, 8, 108, 25, L | T, -1, "Age (years)", Plain, MAKE(QLabel, AgeLabel)},
    {"HeightEdit", "BMR", 120, 32, 70, 25, L | T, 2, "", Plain, MAKE(Edit, HeightEdit)},
    {"HeightLabel", "BMR", 120, 8, 89, 25, L | T, -1, "Height (cm)", Plain, MAKE(QLabel, HeightLabel)},
    {"WeightEdit", "BMR", 224, 32, 70, 25, L | T, 4, "", Plain, MAKE(Edit, WeightEdit)},
    {"WeightLabel", "BMR", 224, 8, 89, 25, L | T, -1, "Weight (kg)", Plain, MAKE(QLabel, WeightLabel)},
    {"ActivityLabel", "BMR", 8, 64, 497, 25, L | T, -1, "Activity", Plain, MAKE(QLabel, ActivityLabel)},
    {"ActivityComboBox", "BMR", 8, 88, 497, 25, L | T, 7, "", Plain, MAKE(QComboBox, ActivityComboBox)},
    {"GenderGroupBox", "BMR", 312, 16, 193, 49, L | T, 8, "Gender", Plain, MAKE(QGroupBox, GenderGroupBox)},
    {"MaleRadioButton", "Gender", 8, 16, 89, 20, L | T, 0, "Male", Plain, MAKE(QRadioButton, MaleRadioButton)},
    {"FemaleRadioButton", "Gender", 96, 16, 89, 20, L | T, 1, "Female", Plain, MAKE(QRadioButton, FemaleRadioButton)},
    {"CalculateBMRButton", "BMR", 512, 24, 89, 33, L | T, 9, "Calculate", Plain, MAKE(QPushButton, CalculateBMRButton)},
    {"CloseBMRButton", "BMR", 512, 80, 89, 33, L | T, 10, "Close", Plain, MAKE(QPushButton, CloseBMRButton)},
    {"YouNeedCaloriesPerDayText", "BMR", 8, 120, 593, 49, L | T, -1, "Please enter your personal data", TextObject, MAKE(QLabel, YouNeedCaloriesPerDayText)},

    {"AddNewProductkcalEdit", "AddNew", 8, 72, 105, 25, L | T, 1, "", Plain, MAKE(Edit, AddNewProductkcalEdit)},
    {"AddNewProductGramsEdit", "AddNew", 128, 72, 105, 25, L | T, 2, "", Plain, MAKE(Edit, AddNewProductGramsEdit)},
    {"kcalLabel", "AddNew", 8, 56, 49, 17, L | T, -1, "kcal", Plain, MAKE(QLabel, kcalLabel)},
    {"GramsLabel", "AddNew", 128, 56, 57, 17, L | T, -1, "grams", Plain, MAKE(QLabel, GramsLabel)},
    {"AddNewProductNameEdit", "AddNew", 8, 24, 593, 25, L | T, 0, "", Plain, MAKE(Edit, AddNewProductNameEdit)},
    {"AddNewProductNameLabel", "AddNew", 8, 8, 169, 17, L | T, -1, "Product name", Plain, MAKE(QLabel, AddNewProductNameLabel)},
    {"AddNewProductButton", "AddNew", 8, 152, 180, 25, L | T, 3, "Add new product", Plain, MAKE(QPushButton, AddNewProductButton)},
    {"ProteinEdit", "AddNew", 248, 72, 73, 25, L | T, 5, "", Plain, MAKE(Edit, ProteinEdit)},
    {"FatEdit", "AddNew", 334, 72, 73, 25, L | T, 6, "", Plain, MAKE(Edit, FatEdit)},
    {"CarbohydrateEdit", "AddNew", 420, 72, 73, 25, L | T, 7, "", Plain, MAKE(Edit, CarbohydrateEdit)},
    {"ProteinLabel", "AddNew", 248, 56, 80, 17, L | T, -1, "Protein, g", Plain, MAKE(QLabel, ProteinLabel)},
    {"FatLabel", "AddNew", 334, 56, 80, 17, L | T, -1, "Fat, g", Plain, MAKE(QLabel, FatLabel)},
    {"CarbohydrateLabel", "AddNew", 420, 56, 120, 17, L | T, -1, "Carbohydrate, g", Plain, MAKE(QLabel, CarbohydrateLabel)},
    {"CancelAddProductButton", "AddNew", 196, 152, 121, 25, L | T, 4, "Cancel", Plain, MAKE(QPushButton, CancelAddProductButton)},
    // Fibre, sugar, saturated fat and salt: optional, a row of their own above the buttons.
    {"FibreEdit", "AddNew", 8, 120, 73, 25, L | T, 8, "", Plain, MAKE(Edit, FibreEdit)},
    {"SugarEdit", "AddNew", 128, 120, 73, 25, L | T, 9, "", Plain, MAKE(Edit, SugarEdit)},
    {"SaturatedFatEdit", "AddNew", 248, 120, 73, 25, L | T, 10, "", Plain, MAKE(Edit, SaturatedFatEdit)},
    {"SaltEdit", "AddNew", 368, 120, 73, 25, L | T, 11, "", Plain, MAKE(Edit, SaltEdit)},
    {"FibreLabel", "AddNew", 8, 104, 112, 17, L | T, -1, "Fibre, g", Plain, MAKE(QLabel, FibreLabel)},
    {"SugarLabel", "AddNew", 128, 104, 112, 17, L | T, -1, "Sugars, g", Plain, MAKE(QLabel, SugarLabel)},
    {"SaturatedFatLabel", "AddNew", 248, 104, 112, 17, L | T, -1, "Saturated fat, g", Plain, MAKE(QLabel, SaturatedFatLabel)},
    {"SaltLabel", "AddNew", 368, 104, 112, 17, L | T, -1, "Salt, g", Plain, MAKE(QLabel, SaltLabel)},
};
// clang-format on

#undef MAKE

// The labels that caption an entry field: a screen reader announces the field by it.
const char* const FieldLabels[][2] = {
    {"AgeEdit", "AgeLabel"},
    {"HeightEdit", "HeightLabel"},
    {"WeightEdit", "WeightLabel"},
    {"ActivityComboBox", "ActivityLabel"},
    {"ProductKgEdit", "ProductKgLabel"},
    {"ProductGEdit", "ProductGLabel"},
    {"QuantityEdit", "QuantityLabel"},
    {"PortionComboBox", "PortionLabel"},
    {"SearchEdit", "SearchLabel"},
    {"TotalCaloriesEdit", "TotalCaloriesLabel"},
    {"MaintainYourWeightEdit", "MaintainYourWeightLabel"},
    {"Lose05kgPerWeekEdit", "Lose05kgPerWeekLabel"},
    {"Lose1kgPerWeekEdit", "Lose1kgPerWeekLabel"},
    {"AddNewProductNameEdit", "AddNewProductNameLabel"},
    {"AddNewProductkcalEdit", "kcalLabel"},
    {"AddNewProductGramsEdit", "GramsLabel"},
    {"ProteinEdit", "ProteinLabel"},
    {"FatEdit", "FatLabel"},
    {"CarbohydrateEdit", "CarbohydrateLabel"},
    {"FibreEdit", "FibreLabel"},
    {"SugarEdit", "SugarLabel"},
    {"SaturatedFatEdit", "SaturatedFatLabel"},
    {"SaltEdit", "SaltLabel"},
    {"KgKcalSwitch", "FullDetailsLabel"},
    {"WeightTodayEdit", "WeightTodayLabel"},
};

// The size each parent of the layout has at the design scale.
QSize DesignSizeOf(const char* parent) {
    // qstrcmp compares the characters, not the pointers, so equal names from different literals
    // match. Any other name, including "Scroll", gets the scroll content's 671 × 700. The BMR and
    // Gender sizes repeat the CalculateBMRPanel rectangle and the GenderGroupBox row.
    if (qstrcmp(parent, "BMR") == 0)
        return QSize(609, 177);
    if (qstrcmp(parent, "AddNew") == 0)
        return AddProductPanel::DesignSize;
    if (qstrcmp(parent, "Gender") == 0)
        return QSize(193, 49);
    return QSize(671, 700);
}

// Each branch matches one widget type. A control of no listed type, such as a combo box, grid,
// colour box or progress bar, gets nothing, which suits its empty text in the table.
void SetInitialText(QWidget* w, const QString& text, Kind variant) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Product names and typed texts are shown here: never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        // Word-wrapped labels are later left out of the TextFitter in ApplyInterfaceTexts, so this
        // choice also decides how their texts are fitted.
        if (variant == TextObject) {
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        // Set both ways, so every other edit is explicitly editable.
        edit->setReadOnly(variant == ReadOnlyEdit);
    }
}

} // namespace

// Creates every control before anything can connect to them: WireEvents and SetUpKeyboard look the
// controls up and connect them, so they must run after this method.
void TFendaroMainForm::BuildLayout() {
    SetUpAccessibility(); // before the first control can be asked for
    setObjectName(QStringLiteral("FendaroMainForm"));
    setWindowTitle(QStringLiteral("Fendaro"));
    m_anchors = new AnchorLayout(this);
    // The design fits its texts at the platform's usual font (DejaVu Sans 9 pt on
    // Debian); a larger font makes every control and the window larger alike.
    m_layoutFont = font();
    // One scale from the font is used for every rectangle, minimum size and row height below.
    m_anchors->SetScale(AnchorLayout::FontScale(m_layoutFont));
    setMinimumSize(m_anchors->Scaled(QSize(320, 240)));
    resize(FirstStartSize());

    // Must come before the table loop, because its content widget is the "Scroll" parent.
    SetUpScrollBox();

    CalculateBMRPanel = new QFrame(this);
    CalculateBMRPanel->setObjectName(QStringLiteral("CalculateBMRPanel"));
    // Both panels exist before the loop so that their rows have a parent. They are placed once
    // here and are not added to m_anchors in this method.
    CalculateBMRPanel->setGeometry(m_anchors->Scaled(QRect(16, 64, 609, 177)));
    AddNewProductPanel = new QFrame(this);
    AddNewProductPanel->setObjectName(QStringLiteral("AddNewProductPanel"));
    AddNewProductPanel->setGeometry(m_anchors->Scaled(QRect(QPoint(8, 184), AddProductPanel::DesignSize)));
    // A filled, framed panel hides the main controls it covers.
    for (QFrame* panel : {CalculateBMRPanel, AddNewProductPanel}) {
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
    }

    // "Gender" has no entry here; the loop gives those rows the group box instead.
    QHash<QByteArray, QWidget*> parents;
    parents.insert("Scroll", FendaroScrollBoxContent);
    parents.insert("BMR", CalculateBMRPanel);
    parents.insert("AddNew", AddNewProductPanel);

    // Tab order within each parent follows the screen, row by row; the stored numbers only
    // say which controls take part.
    QHash<QWidget*, QList<QPair<QRect, QWidget*>>> tabs;
    // Rows are handled in table order, which is also the order in which they are raised.
    for (const LayoutEntry& e : Layout) {
        QWidget* parent = parents.value(e.Parent);
        // GenderGroupBox is set by its own row's Make, so the Gender rows must come after that row
        // in the table; otherwise the parent would be null.
        if (qstrcmp(e.Parent, "Gender") == 0)
            parent = GenderGroupBox;
        // The factory fills the member through the MainFormControls part of this form.
        QWidget* w = e.Create(static_cast<MainFormControls&>(*this), parent);
        w->setObjectName(QString::fromLatin1(e.Name));
        SetInitialText(w, QString::fromUtf8(e.Text), e.Variant);
        // With the parent's design size, the edges a row follows can be measured. For ClearButton,
        // anchored to the bottom, 700 − (379 + 25) = 296 units lie below it in the scroll content.
        const QSize designParent = DesignSizeOf(e.Parent);
        m_anchors->Add(w, QRect(e.X, e.Y, e.W, e.H), e.Anchors, designParent);
        // Tab stops are gathered per real parent, so the two radio buttons form their own chain
        // inside the group box. Controls left out take no focus at all, not even by a click.
        if (e.Tab >= 0)
            tabs[parent].append({QRect(e.X, e.Y, e.W, e.H), w});
        else
            w->setFocusPolicy(Qt::NoFocus);
        w->raise(); // later rows lie above earlier ones
        // Keeps every table control, in table order.
        m_layoutControls.append(w);
    }
    // Each parent's stops are sorted by screen position, and each one is linked to the next, which
    // gives one chain per parent.
    for (auto it = tabs.begin(); it != tabs.end(); ++it) {
        auto& list = it.value();
        SortInScreenOrder<QPair<QRect, QWidget*>>(list,
                                                  [](const QPair<QRect, QWidget*>& p) { return p.first; });
        for (qsizetype i = 1; i < list.size(); ++i)
            QWidget::setTabOrder(list[i - 1].second, list[i].second);
    }
    // The panels follow the scroll box in the window's own chain.
    QWidget::setTabOrder(FendaroScrollBox, CalculateBMRPanel);
    QWidget::setTabOrder(CalculateBMRPanel, AddNewProductPanel);

    // The progress bar is opaque here and would hide the percentage written across it.
    TotalCaloriesProgressBar->stackUnder(TotalCaloriesPercentLabel);

    // The scroll box only carries the controls; Tab goes straight to them.
    FendaroScrollBox->setFocusPolicy(Qt::NoFocus);
    // Rows are 21 design units high, scaled like everything else.
    for (StringGrid* grid : {ProductStringGrid, SelectedProductstListStringGrid})
        grid->verticalHeader()->setDefaultSectionSize(qRound(21 * m_anchors->Scale()));

    // The bar shows a percentage from 0 to 100 and draws no text of its own, since the label
    // stacked above it shows the number.
    TotalCaloriesProgressBar->setRange(0, 100);
    TotalCaloriesProgressBar->setValue(0);
    TotalCaloriesProgressBar->setTextVisible(false);
    // The About text is shown, not edited.
    AboutMemo->setReadOnly(true);

    // Context menus
    PopupMenuProductStringGrid = new QMenu(this);
    PopupMenuProductStringGrid->setObjectName(QStringLiteral("PopupMenuProductStringGrid"));
    // English texts at creation.
    MenuItemEditProduct = PopupMenuProductStringGrid->addAction(QStringLiteral("Edit product"));
    MenuItemDeleteSelectedProduct =
        PopupMenuProductStringGrid->addAction(QStringLiteral("Delete selected product"));
    MenuItemAddNewProduct = PopupMenuProductStringGrid->addAction(QStringLiteral("Add new product"));
    PopupMenuSelectedProductstListStringGrid = new QMenu(this);
    PopupMenuSelectedProductstListStringGrid->setObjectName(
        QStringLiteral("PopupMenuSelectedProductstListStringGrid"));
    // SetUpKeyboard later gives these two actions the Save and Open shortcuts, so they must exist
    // before it runs.
    MenuItemLoadSelectedProductsList =
        PopupMenuSelectedProductstListStringGrid->addAction(QStringLiteral("Load selected products list"));
    MenuItemSaveSelectedProductsList =
        PopupMenuSelectedProductstListStringGrid->addAction(QStringLiteral("Save selected products list"));
    MenuItemEditProduct->setObjectName(QStringLiteral("MenuItemEditProduct"));
    MenuItemDeleteSelectedProduct->setObjectName(QStringLiteral("MenuItemDeleteSelectedProduct"));
    MenuItemAddNewProduct->setObjectName(QStringLiteral("MenuItemAddNewProduct"));
    MenuItemLoadSelectedProductsList->setObjectName(QStringLiteral("MenuItemLoadSelectedProductsList"));
    MenuItemSaveSelectedProductsList->setObjectName(QStringLiteral("MenuItemSaveSelectedProductsList"));
    // The grids then emit customContextMenuRequested, which WireEvents connects to their menus.
    for (StringGrid* grid : {ProductStringGrid, SelectedProductstListStringGrid})
        grid->setContextMenuPolicy(Qt::CustomContextMenu);

    // Screen readers: a field is announced by its label.
    for (const auto& pair : FieldLabels) {
        // Pairs are found by object name; a pair that lacks either control is skipped.
        auto* label = findChild<QLabel*>(QString::fromLatin1(pair[1]));
        auto* field = findChild<QWidget*>(QString::fromLatin1(pair[0]));
        if (label && field)
            label->setBuddy(field);
    }

    // Comes last, after resize and the controls, so the frame size is the one the window opens
    // with.
    CentreOnScreen();
}

// Without a primary screen, the window stays where the system put it.
void TFendaroMainForm::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // When the window is taller or wider than the available area, centring gives a negative top or
    // left, and the qMax below moves it back to the area's edge.
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(0, 0), frameGeometry().size());
    frame.moveCenter(available.center());
    // On a screen smaller than the window the title bar must stay reachable.
    move(qMax(frame.left(), available.left()), qMax(frame.top(), available.top()));
}

void TFendaroMainForm::WireEvents() {
    // Maps the click from the grid's viewport to the screen. It is used only for the meal list;
    // the product grid has its own handler, which also remembers the row.
    auto menuAt = [](StringGrid* grid, QMenu* menu) {
        connect(grid, &QWidget::customContextMenuRequested, menu,
                [grid, menu](const QPoint& pos) { menu->popup(grid->viewport()->mapToGlobal(pos)); });
    };
    connect(ProductStringGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ProductStringGridMenuRequested(pos); });
    // The menu hides before the chosen command runs: the menu's row is put back only
    // after that command had its chance to take it, and not while a new menu is open
    // (a right-click that closed the old menu may have opened one for another row).
    connect(PopupMenuProductStringGrid, &QMenu::aboutToHide, this, [this] {
        // Queued, the check runs after the chosen action's triggered handler has finished.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!PopupMenuProductStringGrid->isVisible())
                    RestoreChoiceAfterMenu();
            },
            Qt::QueuedConnection);
    });
    menuAt(SelectedProductstListStringGrid, PopupMenuSelectedProductstListStringGrid);

    // The button is passed on as the sender, the QObject* that every click handler takes.
    auto click = [this](QAbstractButton* b, void (TFendaroMainForm::*h)(QObject*)) {
        connect(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    };
    click(ClearButton, &TFendaroMainForm::ClearButtonClick);
    click(DeleteProductButton, &TFendaroMainForm::DeleteProductButtonClick);
    click(FindNextButton, &TFendaroMainForm::FindNextButtonClick);
    click(FindPreviousButton, &TFendaroMainForm::FindPreviousButtonClick);
    click(CalculateCaloriesButton, &TFendaroMainForm::CalculateCaloriesButtonClick);
    click(AddProductButton, &TFendaroMainForm::AddProductButtonClick);
    click(AboutButton, &TFendaroMainForm::AboutButtonClick);

    // The same for menu actions: the action is passed as the sender.
    auto action = [this](QAction* a, void (TFendaroMainForm::*h)(QObject*)) {
        connect(a, &QAction::triggered, this, [this, a, h] { (this->*h)(a); });
    };
    action(MenuItemEditProduct, &TFendaroMainForm::MenuItemEditProductClick);
    action(MenuItemDeleteSelectedProduct, &TFendaroMainForm::MenuItemDeleteSelectedProductClick);
    action(MenuItemAddNewProduct, &TFendaroMainForm::MenuItemAddNewProductClick);
    action(MenuItemLoadSelectedProductsList, &TFendaroMainForm::MenuItemLoadSelectedProductsListClick);
    action(MenuItemSaveSelectedProductsList, &TFendaroMainForm::MenuItemSaveSelectedProductsListClick);

    connect(KgKcalSwitch, &Switch::Switched, this, [this] { KgKcalSwitchSwitch(KgKcalSwitch); });
    // Only the user's choice counts as a change; code that refills the lists raises nothing.
    connect(LanguageComboBox, &QComboBox::activated, this,
            [this] { LanguageComboBoxChange(LanguageComboBox); });
    WheelNeedsFocus::Install(LanguageComboBox);

    // The handler gets key and keyChar by reference and may change them. For example,
    // ProductGEditKeyDown clears keyChar to refuse a digit.
    auto keys = [this](Edit* e,
                       void (TFendaroMainForm::*h)(QObject*, quint16&, QChar&, Qt::KeyboardModifiers)) {
        e->SetKeyDownHandler([this, e, h](quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
            (this->*h)(e, key, keyChar, shift);
        });
    };
    keys(ProductKgEdit, &TFendaroMainForm::ProductKgEditKeyDown);
    keys(ProductGEdit, &TFendaroMainForm::ProductGEditKeyDown);
    keys(QuantityEdit, &TFendaroMainForm::QuantityEditKeyDown);
    keys(SearchEdit, &TFendaroMainForm::SearchEditKeyDown);

    // textEdited fires only for the user's typing, not for setText, so filling the field from code
    // starts no search tracking.
    connect(SearchEdit, &QLineEdit::textEdited, this, [this] { SearchEditChangeTracking(SearchEdit); });
    connect(SearchEdit, &Edit::FocusLeft, this, [this] { SearchEditExit(SearchEdit); });

    connect(ProductStringGrid, &StringGrid::SelChanged, this,
            [this] { ProductStringGridSelChanged(ProductStringGrid); });
    connect(SelectedProductstListStringGrid, &StringGrid::SelChanged, this,
            [this] { SelectedProductstListStringGridSelChanged(SelectedProductstListStringGrid); });

    // SetUpKeyboard comes last because it turns on autoDefault for every push button that exists
    // by then, and it uses the context menu actions.
    WireGeometryEvents();
    SetUpKeyboard();
}

// The flag keeps this to one connection; a second one would run the handler twice for each cell.
void TFendaroMainForm::ConnectProductStringGridSelectCell() {
    if (m_selectCellConnected)
        return;
    m_selectCellConnected = true;
    connect(ProductStringGrid, &StringGrid::SelectCell, this, [this](int column, int row) {
        // Each call starts with canSelect true; its value after the handler is not read here.
        bool canSelect = true;
        ProductStringGridSelectCell(ProductStringGrid, column, row, canSelect);
    });
}

void TFendaroMainForm::DisconnectProductStringGridSelectCell() {
    if (!m_selectCellConnected)
        return;
    m_selectCellConnected = false;
    // Removes every SelectCell connection from the grid to this form and clears the flag, so
    // Connect can add one again.
    disconnect(ProductStringGrid, &StringGrid::SelectCell, this, nullptr);
}

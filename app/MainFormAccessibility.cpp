// What screen readers are told: names for controls whose look alone says what
// they are, in the interface language, and the state of the daily-total display.
#include "AccessibleTexts.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "MealList.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

// The caption of a label read as "caption: text" (the details line).
constexpr char CaptionProperty[] = "fendaroAccessibleCaption";

class CaptionedLabelAccessible : public QAccessibleWidget {
public:
    explicit CaptionedLabelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString caption = widget()->property(CaptionProperty).toString();
        const QString shown = static_cast<const QLabel*>(widget())->text();
        return shown.isEmpty() ? caption : caption + QStringLiteral(": ") + shown;
    }
};

// The panels are read as named groups, the details line with its caption. Known by
// name: a screen reader may ask for them while the window is still being built.
QAccessibleInterface* FendaroAccessibleFactory(const QString& key, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    const QString name = w->objectName();
    if (key == QLatin1String("QFrame") &&
        (name == QLatin1String("CalculateBMRPanel") || name == QLatin1String("AddNewProductPanel")))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    if (key == QLatin1String("QLabel") && name == QLatin1String("CurrentProductText"))
        return new CaptionedLabelAccessible(w);
    return nullptr;
}

} // namespace

void TFendaroMainForm::SetUpAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(FendaroAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TFendaroMainForm::ApplyAccessibleNames() {
    if (!m_language->Known())
        return;
    using namespace AccessibleTexts;
    const int l = Language();
    ProductStringGrid->setAccessibleName(ProductTable(l));
    SelectedProductstListStringGrid->setAccessibleName(MealTable(l));
    AboutMemo->setAccessibleName(AboutText(l));
    LanguageComboBox->setAccessibleName(LanguageList(l));
    ActivityComboBox->setAccessibleName(ActivityLabel->text());
    CalculateBMRPanel->setAccessibleName(PersonalDataPanel(l));
    AddNewProductPanel->setAccessibleName(NewProductPanel(l));
    CurrentProductText->setProperty(CaptionProperty, ChosenProduct(l));
    ProductKgEdit->setAccessibleName(MealKilograms(l));
    ProductGEdit->setAccessibleName(MealGrams(l));
    AddNewProductkcalEdit->setAccessibleName(NewProductKcal(l));
    AddNewProductGramsEdit->setAccessibleName(NewProductGrams(l));
    UpdateTotalAccessibleNames();
}

void TFendaroMainForm::UpdateTotalAccessibleNames() {
    if (!m_language->Known())
        return;
    using namespace AccessibleTexts;
    const int l = Language();
    const QString percent = TotalCaloriesPercentLabel->text();
    TotalCaloriesProgressBar->setAccessibleName(DailyShare(l) + QStringLiteral(": ") + percent);
    const QRgb colour = TotalCaloriesColorBox->Color().rgba();
    QString state;
    if (colour == MealList::Green)
        state = ColourGreen(l);
    else if (colour == MealList::Yellow)
        state = ColourYellow(l);
    else if (colour == MealList::Red)
        state = TotalCaloriesProgressBar->value() >= TotalCaloriesProgressBar->maximum() ? ColourRedOver(l)
                                                                                         : ColourRedBelow(l);
    TotalCaloriesColorBox->setAccessibleName(state.isEmpty() ? TotalColour(l)
                                                             : TotalColour(l) + QStringLiteral(": ") + state);
}

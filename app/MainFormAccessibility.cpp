// What screen readers are told: names for controls whose look alone says what
// they are, in the interface language, and the state of the daily-total display.
#include "AccessibleTexts.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "MealList.h"
#include "ScreenOrder.h"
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

// Reads the label as its caption, then a colon, then its text. An empty label is read as the
// caption alone, so it is still named. Other kinds of text, such as the description, come from the
// base class.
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

// Takes its widget by const reference, matching an element of the QList<QWidget*> that is sorted
// with it.
QRect GeometryOf(QWidget* const& w) {
    return w->geometry();
}

// A panel is read as a named group whose controls come in screen order, as Tab visits them.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    int childCount() const override { return int(Children().size()); }
    // The children are rebuilt on every call, so child and indexOfChild agree only while no
    // control is added, removed or moved between the calls.
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    // A child that is not a widget gives a null pointer, and indexOf then yields -1, as it does
    // for a widget outside the panel.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> children = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Child windows are dropped: they are not laid out inside the panel, so they have no place
        // in its screen order.
        children.removeIf([](const QWidget* c) { return c->isWindow(); });
        SortInScreenOrder<QWidget*>(children, GeometryOf);
        return children;
    }
};

// While a panel is open the window's other controls are not there for a screen reader
// (nor for Tab): the panel stands for the whole window, also when dragged aside.
class WindowContentAccessible : public QAccessibleWidget {
public:
    explicit WindowContentAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}
    // The panels are direct children of the window, not of this content, so they stay reachable
    // while everything under the content is reported as absent.
    int childCount() const override { return Covered() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return Covered() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return Covered() ? -1 : QAccessibleWidget::indexOfChild(child);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Marked invisible as well, so a reader that walks the tree by state skips the pane rather
        // than finding it empty.
        if (Covered())
            s.invisible = true;
        return s;
    }

private:
    // Only a visible panel covers. A panel that is hidden, or missing while the window is being
    // built, leaves the content as it is.
    bool Covered() const {
        const QWidget* window = widget()->window();
        for (const char* name : {"CalculateBMRPanel", "AddNewProductPanel"})
            if (const auto* panel =
                    window->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
                panel && panel->isVisible())
                return true;
        return false;
    }
};

// The panels, the window's content and the details line, known by name: a screen reader
// may ask for them while the window is still being built.
QAccessibleInterface* FendaroAccessibleFactory(const QString& key, QObject* object) {
    // Returning nullptr leaves the object to Qt's other factories and built-in interfaces.
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    const QString name = w->objectName();
    // The panels must be QFrames with the right name. The content is matched by name alone,
    // whatever its class key.
    if (key == QLatin1String("QFrame") &&
        (name == QLatin1String("CalculateBMRPanel") || name == QLatin1String("AddNewProductPanel")))
        return new PanelAccessible(w);
    if (name == QLatin1String("FendaroScrollBoxContent"))
        return new WindowContentAccessible(w);
    if (key == QLatin1String("QLabel") && name == QLatin1String("CurrentProductText"))
        return new CaptionedLabelAccessible(w);
    return nullptr;
}

} // namespace

void TFendaroMainForm::SetUpAccessibility() {
    // A function-local static runs the installation once, however many times this is called, so
    // the factory is never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(FendaroAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TFendaroMainForm::ApplyAccessibleNames() {
    // With an unknown language there are no texts to use, so the names set before stay as they
    // are.
    if (!m_language->Known())
        return;
    using namespace AccessibleTexts;
    const int l = Language();
    ProductStringGrid->setAccessibleName(ProductTable(l));
    SelectedProductstListStringGrid->setAccessibleName(MealTable(l));
    AboutMemo->setAccessibleName(AboutText(l));
    LanguageComboBox->setAccessibleName(LanguageList(l));
    // The activity box takes the visible label's text, which is already in the interface language.
    ActivityComboBox->setAccessibleName(ActivityLabel->text());
    CalculateBMRPanel->setAccessibleName(AccessibleTexts::PersonalDataPanel(l));
    AddNewProductPanel->setAccessibleName(NewProductPanel(l));
    // The caption goes into the property that CaptionedLabelAccessible reads, not into the
    // accessible name, because that name must also carry the label's current text.
    CurrentProductText->setProperty(CaptionProperty, ChosenProduct(l));
    ProductKgEdit->setAccessibleName(MealKilograms(l));
    ProductGEdit->setAccessibleName(MealGrams(l));
    AddNewProductkcalEdit->setAccessibleName(NewProductKcal(l));
    AddNewProductGramsEdit->setAccessibleName(NewProductGrams(l));
    // The total's names depend on the language too, so they are rebuilt here.
    UpdateTotalAccessibleNames();
}

void TFendaroMainForm::UpdateTotalAccessibleNames() {
    if (!m_language->Known())
        return;
    using namespace AccessibleTexts;
    const int l = Language();
    const QString percent = TotalCaloriesPercentLabel->text();
    // If the label shows "45%", the bar is named the daily-share text followed by ": 45%".
    TotalCaloriesProgressBar->setAccessibleName(DailyShare(l) + QStringLiteral(": ") + percent);
    const QRgb colour = TotalCaloriesColorBox->Color().rgba();
    QString state;
    // The colours are compared as exact RGBA values. Any other colour leaves the state empty, and
    // the box is named by TotalColour alone.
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

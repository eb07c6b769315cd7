// Switching the interface language, its texts, and the About text.
#include "AboutText.h"
#include "EnergyTexts.h"
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "InterfaceTexts.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "QtTranslations.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TextFitter.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <climits>

int TFendaroMainForm::Language() const {
    return m_language->Current();
}

void TFendaroMainForm::LanguageComboBoxChange(QObject*) {
    const int chosen = m_language->OfListItem(LanguageComboBox->currentIndex());
    // Choosing the language already shown would only reload the same table.
    if (chosen == Language())
        return;
    SaveProductListTable();
    if (m_products->Changed()) {
        // The edited table could not be written (the writer has said why); loading
        // another table now would throw the edits away, so stay on this language.
        const QSignalBlocker block(LanguageComboBox);
        LanguageComboBox->setCurrentIndex(m_language->Known() ? Language() - 1 : -1);
        return;
    }
    m_language->Switch(chosen); // ChangeLanguage follows
}

void TFendaroMainForm::ChangeLanguage() {
    // Shows the loading message, lets it paint, loads the table of the language
    // and refills the column of how much one can eat.
    LoadProductListTable();
    if (m_language->Known()) {
        QtTranslations::Apply(Language()); // the buttons of Qt's dialogs
        ApplyInterfaceTexts();
        // Headings of another language may need wider columns.
        if (ProductStringGrid->ColumnCount() == ProductTable::ColumnCount) {
            SizeFixedColumns();
        }
        // Without a settings path the data folder could not be made (see SetUpDataFolder).
        AboutMemo->setPlainText(
            AboutLines(Language(), DataFolderPath, !Files.SettingsFile().isEmpty()).join(u'\n'));
    }
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CurrentProductText->setText(QString());
    ApplyDiaryTexts();
    // Texts drawn from the state are drawn again in the new words: the need and its
    // targets, and the day's total, forecast and nutrients.
    if (m_needComputed)
        if (const auto words = EnergyTexts::YouNeedWordsFor(Language()))
            YouNeedCaloriesPerDayText->setText(m_personal->NeedText(*words));
    CalculateCaloriesOfMaintainYourWeight();
    CalculateTotalCalories();
    ApplyMainMenuTexts();
    ApplyRecipeTexts();
    ApplyGoalTexts();
    ApplyWeightTexts();
    ApplyPortionTexts();
}

void TFendaroMainForm::ApplyInterfaceTexts() {
    if (!m_cutTextWatcher)
        m_cutTextWatcher = new TextFitter(this);
    auto* fitter = static_cast<TextFitter*>(m_cutTextWatcher);

    QStringList activities;
    for (const InterfaceTextRow& row : InterfaceTextTable) {
        const QString text = row.Text(Language());
        switch (row.Kind) {
        case InterfaceTextKind::Caption:
            setWindowTitle(text);
            break;
        case InterfaceTextKind::ActivityItem:
            activities.append(text);
            if (activities.size() == qsizetype(ActivityItemTexts.size())) {
                // The rebuild is not a choice of the user: nothing is recalculated.
                const QSignalBlocker block(ActivityComboBox);
                ActivityComboBox->clear();
                ActivityComboBox->addItems(activities);
                ActivityComboBox->setCurrentIndex(m_personal->ActivityType());
            }
            break;
        case InterfaceTextKind::ProductHeader:
            ProductStringGrid->Model()->SetHeader(row.Index, text);
            break;
        case InterfaceTextKind::MealHeader:
            SelectedProductstListStringGrid->Model()->SetHeader(row.Index, text);
            break;
        case InterfaceTextKind::ControlText: {
            QObject* control = findChild<QObject*>(QString::fromLatin1(row.Target));
            Q_ASSERT_X(control, "ApplyInterfaceTexts", row.Target);
            // A word-wrapped text object shows its whole text and later also the
            // computed texts of others: it is left as it is.
            auto* label = qobject_cast<QLabel*>(control);
            auto* w = qobject_cast<QWidget*>(control);
            if (w && !(label && label->wordWrap()))
                fitter->Set(w, text);
            else
                SetShownText(control, text);
            break;
        }
        }
    }
    ApplyAccessibleNames();
}

void TFendaroMainForm::SetFittedText(QWidget* control, const QString& text) {
    if (m_cutTextWatcher)
        static_cast<TextFitter*>(m_cutTextWatcher)->Set(control, text);
    else
        SetShownText(control, text);
}

void TFendaroMainForm::AboutButtonClick(QObject*) {
    QWidget* const topBar[] = {HowMuchPerDayLabel, KgKcalSwitch, FullDetailsLabel, CalculateCaloriesButton};
    if (!AboutTextShown) {
        for (QWidget* w : topBar)
            w->hide();
        SetFittedText(AboutButton, QString::fromUtf8(AboutOkText));
        AboutMemo->show();
        AboutMemo->raise();
    } else {
        for (QWidget* w : topBar)
            w->show();
        if (m_language->Known())
            SetFittedText(AboutButton, AboutButtonText(Language()));
        AboutMemo->hide();
    }
    AboutTextShown = !AboutTextShown;
}

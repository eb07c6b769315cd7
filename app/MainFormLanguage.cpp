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

namespace {

// The text a control shows as its label or caption.
QString ShownText(const QObject* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return QString();
}

void SetShownText(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
}

// The room a control has for its text at its present size and style.
int TextRoom(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    if (auto* push = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(push);
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->width() -
               radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) -
               radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->width() - 2 * group->fontMetrics().averageCharWidth();
    return INT_MAX;
}

// Keeps the fixed texts readable where a control is too small for them in some
// language: a label keeps its whole text (it is cut at the end, so the start
// stays readable); a push button, which would cut both ends, shows the start
// with an ellipsis. Either way the whole text is the tooltip, and for an
// elided button also the accessible name. A control that shows its whole text
// has no tooltip from here.
class TextFitter : public QObject {
public:
    using QObject::QObject;

    void Set(QWidget* w, const QString& text) {
        if (!m_full.contains(w)) {
            w->installEventFilter(this);
            connect(w, &QObject::destroyed, this, [this, w] {
                m_full.remove(w);
                m_shown.remove(w);
            });
        }
        m_full[w] = text;
        m_shown[w] = QString();
        Fit(w);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        auto* w = static_cast<QWidget*>(watched);
        if ((type == QEvent::FontChange || type == QEvent::Resize || type == QEvent::StyleChange) &&
            m_full.contains(w))
            Fit(w);
        return false;
    }

private:
    void Fit(QWidget* w) {
        // Text put there by someone else (the About button's "Ok") is the whole text now.
        if (!m_shown[w].isNull() && ShownText(w) != m_shown[w])
            m_full[w] = ShownText(w);
        const QString full = m_full[w];
        const int room = TextRoom(w);
        const bool cut = !full.isEmpty() && w->fontMetrics().horizontalAdvance(full) > room;
        QString shown = full;
        if (cut && qobject_cast<QPushButton*>(w))
            shown = w->fontMetrics().elidedText(full, Qt::ElideRight, room);
        m_shown[w] = shown;
        if (ShownText(w) != shown)
            SetShownText(w, shown);
        // A tooltip that looks like markup would be drawn as such: escape it.
        w->setToolTip(!cut ? QString() : Qt::mightBeRichText(full) ? Qt::convertFromPlainText(full) : full);
        if (qobject_cast<QPushButton*>(w))
            w->setAccessibleName(shown != full ? full : QString());
    }

    QHash<QWidget*, QString> m_full;
    QHash<QWidget*, QString> m_shown;
};

} // namespace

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

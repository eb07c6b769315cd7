// Switching the interface language, its texts, and the About text.
#include "AboutText.h"
#include "FendaroMainForm.h"
#include "InterfaceTexts.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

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

// Whether the control shows less than its whole text at its present size and font.
bool CutsText(const QWidget* w) {
    const QString text = ShownText(w);
    if (text.isEmpty())
        return false;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect room = label->contentsRect();
        if (label->wordWrap())
            return label->heightForWidth(room.width()) > room.height();
        return label->fontMetrics().horizontalAdvance(text) > room.width();
    }
    if (auto* push = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(push);
        const int margins = 2 * (push->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, push) +
                                 push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, push));
        return push->fontMetrics().horizontalAdvance(text) + margins > push->width();
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(w))
        return radio->sizeHint().width() > radio->width();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->fontMetrics().horizontalAdvance(text) + 2 * group->fontMetrics().averageCharWidth() >
               group->width();
    return false;
}

// A control that cannot show its whole text offers it as a tooltip; one that can
// has none, so a tooltip never just repeats what is visible.
void UpdateCutTextToolTip(QWidget* w) {
    w->setToolTip(CutsText(w) ? ShownText(w) : QString());
}

// Refreshes a control's tooltip whenever its font or size changes after the texts were set.
class CutTextWatcher : public QObject {
public:
    using QObject::QObject;

    void Watch(QWidget* w) {
        if (!m_watched.contains(w)) {
            m_watched.append(w);
            w->installEventFilter(this);
        }
        UpdateCutTextToolTip(w);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::FontChange || type == QEvent::Resize || type == QEvent::StyleChange)
            UpdateCutTextToolTip(static_cast<QWidget*>(watched));
        return false;
    }

private:
    QList<QWidget*> m_watched;
};

} // namespace

void TFendaroMainForm::LanguageComboBoxChange(QObject*) {
    const int index = LanguageComboBox->currentIndex();
    const int chosen = index >= 0 && index <= 2 ? index + 1 : Language;
    // Choosing the language already shown would only reload the same table.
    if (chosen == Language)
        return;
    SaveProductListTable();
    if (ProductListTableChanged) {
        // The edited table could not be written (the writer has said why); loading
        // another table now would throw the edits away, so stay on this language.
        const QSignalBlocker block(LanguageComboBox);
        LanguageComboBox->setCurrentIndex(IsKnownLanguage(Language) ? Language - 1 : -1);
        return;
    }
    Language = chosen;
    ChangeLanguage();
}

void TFendaroMainForm::ChangeLanguage() {
    // Shows the loading message, lets it paint, loads the table of the language
    // and refills the column of how much one can eat.
    LoadProductListTable();
    if (IsKnownLanguage(Language)) {
        ApplyInterfaceTexts();
        AboutMemo->setPlainText(AboutLines(Language).join(u'\n'));
    }
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CurrentProductText->setText(QString());
}

void TFendaroMainForm::ApplyInterfaceTexts() {
    if (!m_cutTextWatcher)
        m_cutTextWatcher = new CutTextWatcher(this);
    auto* watcher = static_cast<CutTextWatcher*>(m_cutTextWatcher);

    QStringList activities;
    for (const InterfaceTextRow& row : InterfaceTextTable) {
        const QString text = row.Text(Language);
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
                ActivityComboBox->setCurrentIndex(ActivityType);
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
            SetShownText(control, text);
            if (auto* w = qobject_cast<QWidget*>(control))
                watcher->Watch(w);
            break;
        }
        }
    }
}

void TFendaroMainForm::AboutButtonClick(QObject*) {
    QWidget* const topBar[] = {HowMuchPerDayLabel, KgKcalSwitch, FullDetailsLabel, CalculateCaloriesButton};
    if (!AboutTextShown) {
        for (QWidget* w : topBar)
            w->hide();
        AboutButton->setText(QString::fromUtf8(AboutOkText));
        AboutMemo->show();
        AboutMemo->raise();
    } else {
        for (QWidget* w : topBar)
            w->show();
        if (IsKnownLanguage(Language))
            AboutButton->setText(AboutButtonText(Language));
        AboutMemo->hide();
    }
    AboutTextShown = !AboutTextShown;
}

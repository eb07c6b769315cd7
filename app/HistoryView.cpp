#include "HistoryView.h"

#include "ConflictCopies.h"
#include "DiaryTexts.h"
#include "GoalTexts.h"
#include "HistoryEnergyTab.h"
#include "HistoryNutrientsTab.h"
#include "HistoryTable.h"
#include "HistoryWeightTab.h"
#include "WeightTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for the chart beside the two lists; a smaller screen gets less.
constexpr QSize WishedSize(960, 680);

// The periods in the order the list offers them.
constexpr Diary::Period Periods[] = {Diary::Period::Days30, Diary::Period::Days90, Diary::Period::Year,
                                     Diary::Period::All};
const LangText* const PeriodTexts[] = {&DiaryTexts::Last30Days, &DiaryTexts::Last90Days,
                                       &DiaryTexts::Last12Months, &DiaryTexts::AllDays};

// The window frame's widths around a shown window; none before it has one.
QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

HistoryView::HistoryView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HistoryView"));

    m_periodLabel = new QLabel(this);
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("HistoryPeriodBox"));
    for (Diary::Period period : Periods)
        m_period->addItem(QString(), int(period));
    m_periodLabel->setBuddy(m_period);

    m_energy = new HistoryEnergyTab();
    m_tabs = new QTabWidget();
    m_tabs->setObjectName(QStringLiteral("HistoryTabs"));
    m_tabs->addTab(m_energy, QString());
    m_nutrients = new HistoryNutrientsTab();
    m_tabs->addTab(m_nutrients, QString());
    m_weight = new HistoryWeightTab();
    m_tabs->addTab(m_weight, QString());
    // On a small screen the tabs scroll; the period and Close stay in sight.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("HistoryScrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_tabs);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("HistoryCloseButton"));
    // Enter in a list must not close the window or copy a day by accident.
    m_close->setAutoDefault(false);

    auto* period = new QHBoxLayout();
    period->addWidget(m_periodLabel);
    period->addWidget(m_period);
    period->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(period);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);

    connect(m_period, &QComboBox::currentIndexChanged, this, &HistoryView::ShowPeriod);
    connect(m_energy, &HistoryEnergyTab::CopyRequested, this, &HistoryView::CopyRequested);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // A control reached by the keyboard comes into sight when the tabs are scrolled.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_scroll->widget()->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now);
    });
    ApplyTexts();
}

void HistoryView::SetSource(std::function<QString()> folder, std::function<QDate()> today,
                            std::function<double()> fallbackNeed) {
    m_folder = std::move(folder);
    m_today = std::move(today);
    m_fallbackNeed = std::move(fallbackNeed);
}

void HistoryView::SetGoalSource(std::function<NutrientGoals::Goals(double needKcal)> goals) {
    m_nutrients->SetGoalSource(std::move(goals));
}

void HistoryView::SetLanguage(int language) {
    if (!IsKnownLanguage(language) || language == m_language)
        return;
    m_language = language;
    m_energy->SetLanguage(language);
    m_nutrients->SetLanguage(language);
    m_weight->SetLanguage(language);
    ApplyTexts();
    if (isVisible())
        Reload();
}

void HistoryView::ApplyTexts() {
    const int l = m_language;
    setWindowTitle(DiaryTexts::HistoryTitle(l));
    m_periodLabel->setText(DiaryTexts::PeriodLabel(l));
    m_period->setAccessibleName(QString(DiaryTexts::PeriodLabel(l)).remove(u'&').remove(u':'));
    for (int i = 0; i < m_period->count(); ++i)
        m_period->setItemText(i, (*PeriodTexts[i])(l));
    m_tabs->setTabText(m_tabs->indexOf(m_energy), DiaryTexts::EnergyTab(l));
    m_tabs->setTabText(m_tabs->indexOf(m_nutrients), GoalTexts::HistoryTab(l));
    m_tabs->setTabText(m_tabs->indexOf(m_weight), WeightTexts::WeightTab(l));
    m_close->setText(DiaryTexts::CloseButton(l));
}

Diary::Period HistoryView::Period() const {
    return Diary::Period(m_period->currentData().toInt());
}

void HistoryView::SetPeriod(Diary::Period period) {
    m_period->setCurrentIndex(m_period->findData(int(period)));
}

QChart* HistoryView::Chart() const {
    return m_energy->Chart();
}

HistoryTable* HistoryView::DaysTable() const {
    return m_energy->DaysTable();
}

HistoryTable* HistoryView::ProductsTable() const {
    return m_energy->ProductsTable();
}

QPushButton* HistoryView::CopyButton() const {
    return m_energy->CopyButton();
}

QDate HistoryView::DayOfRow(int row) const {
    return m_energy->DayOfRow(row);
}

void HistoryView::Reload() {
    if (!m_folder || !m_today || !m_fallbackNeed)
        return;
    m_folderPath = m_folder();
    m_history = Diary::LoadHistory(m_folderPath, m_fallbackNeed());
    m_conflicts.clear();
    for (const ConflictCopies::Copy& copy : ConflictCopies::DayFileCopies(m_folderPath))
        if (const std::optional<QDate> day = Diary::DayOfFileName(copy.OriginalName))
            m_conflicts[*day].append(QFileInfo(copy.Path).fileName());
    ShowPeriod();
}

void HistoryView::ShowPeriod() {
    if (!m_today || !m_fallbackNeed)
        return;
    const QDate today = m_today();
    const Diary::DateRange range = Diary::PeriodRange(Period(), today, m_history);
    m_energy->Show({m_history, range, Period(), today, m_fallbackNeed(), m_folderPath, m_conflicts});
    m_nutrients->Show(m_history, range);
    m_weight->Show({m_history, range, today, m_fallbackNeed(), m_folderPath});
    if (range != m_range) {
        m_range = range;
        emit RangeChanged(range);
    }
}

QList<QWidget*> HistoryView::FocusChain() const {
    QList<QWidget*> chain{m_period, m_tabs->tabBar()};
    // The shown tab's controls in their own order: its part of the window's focus chain.
    if (QWidget* page = m_tabs->currentWidget())
        for (QWidget* w = page->nextInFocusChain(); w && page->isAncestorOf(w); w = w->nextInFocusChain())
            chain.append(w);
    chain.append(m_close);
    return chain;
}

bool HistoryView::focusNextPrevChild(bool next) {
    const QList<QWidget*> chain = FocusChain();
    const qsizetype at = chain.indexOf(focusWidget());
    if (at < 0)
        return QDialog::focusNextPrevChild(next);
    const qsizetype n = chain.size();
    for (qsizetype step = 1; step < n; ++step) {
        QWidget* w = chain.at(((at + (next ? step : -step)) % n + n) % n);
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void HistoryView::setVisible(bool visible) {
    // The size is settled before the dialog centres itself on the main window.
    if (visible && !isVisible())
        FitSize();
    QDialog::setVisible(visible);
    if (visible)
        KeepOnScreen();
}

void HistoryView::FitSize() {
    const QWidget* main = parentWidget() && parentWidget()->isVisible() ? parentWidget()->window() : nullptr;
    QScreen* screen = main ? main->screen() : this->screen();
    if (!screen)
        return;
    // Before it is first shown the window has no frame yet: the main window's is the best guess.
    QMargins frame = FrameOf(this);
    if (frame.isNull() && main)
        frame = FrameOf(main);
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    const QSize wished = m_sized ? size() : WishedSize;
    m_sized = true;
    resize(wished.boundedTo(room).expandedTo(QSize(1, 1)));
}

void HistoryView::KeepOnScreen() {
    QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.width() > available.width() || frame.height() > available.height()) {
        // A frame wider than the guess: the size gives way.
        resize(size().boundedTo(available.size().shrunkBy(FrameOf(this))));
    }
    const QSize outer = frameGeometry().size();
    // Wider than the screen even so (its smallest size): the top left corner stays in sight.
    const int x = std::max(available.left(),
                           std::min(frame.left(), available.left() + available.width() - outer.width()));
    const int y = std::max(available.top(),
                           std::min(frame.top(), available.top() + available.height() - outer.height()));
    if (x != frame.left() || y != frame.top())
        move(x, y);
}
